// The command stack, and the editor's notifications.
#pragma once

#include "base/Library.h"
#include "base/ObserverList.h"

class OdEditorReactor {
 public:
  virtual ~OdEditorReactor() = default;

  virtual void pickfirstModified() {}
  // The name is in capitals. Also told when undo or redo changes a header variable.
  virtual void sysVarChanged(const OdString& /*name*/, bool /*success*/) {}
};

class OdEditor {
 public:
  void addReactor(OdEditorReactor* reactor) { reactors_.add(reactor); }
  void removeReactor(OdEditorReactor* reactor) { reactors_.remove(reactor); }
  void firePickfirstModified() const;
  void fireSysVarChanged(const OdString& name) const;

 private:
  ObserverList<OdEditorReactor> reactors_;
};

OdEditor& odedEditor();

struct OdEdCommand {
  enum Flags : std::uint32_t {
    kUsePickset = 0x2,
    kNoMultiple = 0x10,
    kNoNewStack = 0x10000,
    kInterruptible = 0x400000,
  };

  OdString groupName;
  OdString globalName;
  OdString localName;
  std::uint32_t flags = 0;
  void (*handler)() = nullptr;
  HINSTANCE resources = nullptr;
};

class OdEdCommandStack {
 public:
  // False when the global name is taken.
  bool addCommand(OdEdCommand command);
  void removeCmd(std::wstring_view groupName, std::wstring_view globalName);
  // By local name, or by global name after "_"; case is ignored. Null when there is none.
  const OdEdCommand* lookupCmd(std::wstring_view name) const;
  const OdArray<OdEdCommand>& commands() const { return commands_; }

 private:
  OdArray<OdEdCommand> commands_;
};

OdEdCommandStack& odedRegCmds();

// Marks a command as running (CMDNAMES) while it lives, and looks after the pick-first selection.
class [[nodiscard]] RunningCommand {
 public:
  enum class Pickfirst { kClear, kConsume, kKeep };  // dropped at the start, dropped at the end, left alone

  RunningCommand(OdString globalName, Pickfirst pickfirst);
  RunningCommand(const RunningCommand&) = delete;
  RunningCommand& operator=(const RunningCommand&) = delete;
  ~RunningCommand();

  // Whether kyedLeaveNoUndoStep was called since it began.
  bool leavesNoUndoStep() const;

 private:
  Pickfirst pickfirst_;
};

// Says that the running command, as it has run, only looks, writes a file or changes a setting that is not
// saved with the drawing. The application then makes it no undo step, and leaves what undo and redo would do
// as it was, unless the command has changed the drawing after all.
void kyedLeaveNoUndoStep();

// Each runs a command line once the current command has ended. In a macro, "^C" cancels.
void kyedPostCommand(std::wstring_view commandLine);
void kyedMenuMacro(std::wstring_view macro);
// For the application: the oldest of those command lines, which is then no longer waiting.
std::optional<OdString> takePostedCommand();
bool hasPostedCommand();
