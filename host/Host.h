// The application: it loads the module, keeps one drawing open and runs commands from its console.
#pragma once

#include <functional>
#include <memory>

#include "Console.h"
#include "LoadedModule.h"
#include "ObjectNames.h"
#include "commands/HostCommand.h"
#include "dialogs/ConsoleDialogs.h"
#include "kit/Kit.h"
#include "kit/db/OdDbUndoLog.h"
#include "sdk/Documents.h"
#include "sdk/Sdk.h"

namespace host {

// What the module last said about the visibility states of the block in the editor.
struct VisibilityList {
  OdArray<OdString> names;
  int current = -1;
};

// One at a time. Throws when the module cannot be loaded.
class Host : private UserConsole {
 public:
  Host(std::ostream& output, std::ostream& errors);
  ~Host();

  // Runs commands until the input ends, QUIT is given or a script fails; false when there was an error.
  bool run(const InputSource& source);
  // Runs a function in the way of a command, with its answers from the source.
  bool runAsCommand(const std::function<void()>& body, const InputSource& source);

  const LoadedModule& loadedModule() const { return module_; }
  Console& console() { return console_; }
  KyApDocument& document() { return *document_; }
  OdDbDatabase& database() { return document_->database(); }
  ObjectNames& names() { return *names_; }
  const VisibilityList& visibilityList();

  // Closes the drawing and opens this one in its place.
  void replaceDrawing(std::unique_ptr<OdDbDatabase> database);
  bool hasUnsavedChanges() { return database().undoLog().revision() != savedRevision_; }
  void markSaved() { savedRevision_ = database().undoLog().revision(); }
  // The files that hold this drawing: the one it was opened from, and those it was saved to.
  const OdArray<OdString>& drawingFiles() const { return drawingFiles_; }
  void addDrawingFile(const OdString& path) { drawingFiles_.push_back(path); }

  // Does some work on the drawing as it would be with the block editor closed, and then puts the editor back.
  // False, with nothing done, when closing would lose changes to the block.
  bool withEditorClosed(const std::function<void()>& work);

  bool allowsDialogs() const override { return !unattended_ && dialogs_.value_or(console_.isTerminal()); }
  void setAllowsDialogs(bool allowed) { dialogs_ = allowed; }
  void quit() { quitting_ = true; }

 private:
  void print(std::wstring_view text) override { console_.print(text); }
  void flush() override { console_.flush(); }
  std::optional<OdString> ask(std::wstring_view prompt) override;
  void refuse(std::wstring_view reason) override { console_.reportError(reason); }
  OdDbObjectId objectNamed(std::wstring_view name) override { return names_->find(name); }

  void dispatch(const OdString& typed);
  void execute(const OdString& name, CommandKind kind, UndoStep undo, const std::function<void()>& body);
  // What the work throws is an error line; running out of memory is told by the text that `outOfMemory`
  // makes. Neither takes memory before the work runs.
  template <class Work, class Text>
  void reportingExceptions(Work&& work, Text&& outOfMemory);
  void finishCommand();
  void reportPalettes();
  void closeDrawing();

  Console console_;
  ConsoleDialogs consoleDialogs_{console_, *this};
  Kit kit_;
  Sdk sdk_{*this};
  LoadedModule module_{L"varipart"};
  KyApDocument* document_ = nullptr;
  std::optional<ObjectNames> names_;
  VisibilityList visibilityList_;
  OdArray<OdString> shownPalettes_;
  std::uint32_t savedRevision_ = 0;
  OdArray<OdString> drawingFiles_;
  std::optional<bool> dialogs_;
  bool unattended_ = false;         // every question is cancelled unseen
  bool questionCancelled_ = false;  // by the user or the input, in the running command
  bool quitting_ = false;
};

}  // namespace host
