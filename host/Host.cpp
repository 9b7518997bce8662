#include "Host.h"

#include "base/Scope.h"
#include "base/UserBreak.h"
#include "commands/Questions.h"
#include "sdk/CTzSystem.h"
#include "sdk/Editor.h"
#include "sdk/VisibilityHooks.h"

namespace host {
namespace {

KyUserInterface& userInterface() { return CTzSystem::instance().userInterface(); }

std::wstring_view commandPrompt() {
  return userInterface().editorModeFlag() ? L"Block editor: " : L"Command: ";
}

RunningCommand::Pickfirst pickfirstFor(CommandKind kind) {
  switch (kind) {
    case CommandKind::kUsesSelection:
      return RunningCommand::Pickfirst::kConsume;
    case CommandKind::kKeepsSelection:
      return RunningCommand::Pickfirst::kKeep;
    default:
      return RunningCommand::Pickfirst::kClear;
  }
}

// "_" before a name asks for the global one, and "." for the command as it was first defined, which all are.
struct CommandName {
  explicit CommandName(std::wstring_view typed) {
    const std::size_t start = std::min(typed.find_first_not_of(L"_."), typed.size());
    global = contains(typed.substr(0, start), L'_');
    bare = typed.substr(start);
  }

  OdString bare;
  bool global;
};

}  // namespace

Host::Host(std::ostream& output, std::ostream& errors) : console_(output, errors) {
  replaceDrawing(std::make_unique<OdDbDatabase>());
  userInterface().runPostedCalls();
}

Host::~Host() {
  closeDrawing();
  userInterface().runPostedCalls();
}

bool Host::run(const InputSource& source) {
  console_.setSource(&source);
  const ScopeExit detach([&] { console_.setSource(nullptr); });
  // Reading may run out of memory too, and then the drawing is as the last command left it. Input that cannot
  // be read at all ends the run, as its end would.
  constexpr int kMostFailedReads = 100;
  int failedReads = 0;
  for (quitting_ = false; !quitting_ && failedReads < kMostFailedReads; finishCommand()) {
    bool ended = false;
    ++failedReads;
    reportingExceptions(
        [&] {
          if (std::optional<OdString> posted = takePostedCommand()) console_.insertMacro(std::move(*posted));
          // Ctrl-D at a terminal asks before losing changes, as QUIT does.
          const std::optional<OdString> name = console_.askCommand(commandPrompt(), L"QUIT");
          failedReads = 0;
          if (!name) return void(ended = true);
          dispatch(*name);
        },
        [] { return OdString(L"not enough memory to read the next command"); });
    if (ended) break;
  }
  // A script may leave its changes; a user who has not said so would lose them unawares.
  if (console_.isTerminal() && console_.inputHasEnded() && hasUnsavedChanges()) {
    console_.reportError(L"the input has ended, and the changes to this drawing were not saved");
    return false;
  }
  return !console_.hasFailed();
}

bool Host::runAsCommand(const std::function<void()>& body, const InputSource& source) {
  console_.setSource(&source);
  const ScopeExit detach([&] { console_.setSource(nullptr); });
  execute({}, CommandKind::kKeepsSelection, UndoStep::kOne, body);
  finishCommand();
  return !console_.hasFailed();
}

void Host::dispatch(const OdString& typed) {
  if (typed.empty()) return document_->setPickfirstSelection({});
  const CommandName name(typed);
  if (const HostCommand* command = findHostCommand(name.bare)) {
    return execute(command->name, command->kind, command->undo, [&] { command->run(*this); });
  }
  if (const OdEdCommand* command = odedRegCmds().lookupCmd(name.global ? L"_" + name.bare : name.bare)) {
    const bool usesSelection = command->flags & OdEdCommand::kUsePickset;
    return execute(command->globalName, usesSelection ? CommandKind::kUsesSelection : CommandKind::kPlain,
                   UndoStep::kOne, command->handler);
  }
  console_.reportError(formatText(L"unknown command \"%s\"", typed));
}

// Each command is one undo step under its name, also when it has changed nothing, unless it was cancelled
// before it did or has only started another. One that only looks, by its kind or as it has run, is no step
// unless it changed the drawing, and then leaves what undo and redo would do as it was.
void Host::execute(const OdString& name, CommandKind kind, UndoStep undo, const std::function<void()>& body) {
  reportingExceptions(
      [&] {
        const RunningCommand running(name, pickfirstFor(kind));
        if (kind == CommandKind::kSession) return body();
        if (undo == UndoStep::kNone) kyedLeaveNoUndoStep();
        OdDbTransaction transaction(database());
        const ScopedValue noneCancelled(questionCancelled_, false);
        body();
        // What it has posted, such as the command that a double-click or a palette's button starts, is a step
        // of its own.
        const bool keptUnchanged = !questionCancelled_ && !running.leavesNoUndoStep() && !hasPostedCommand();
        transaction.commit(
            keptUnchanged ? OdDbTransaction::Unchanged::kKept : OdDbTransaction::Unchanged::kDropped, name);
      },
      [&] {
        return formatText(L"not enough memory for %s: it was taken back, and nothing it did is kept",
                          name.empty() ? OdString(L"the command") : name);
      });
}

std::optional<OdString> Host::ask(std::wstring_view prompt) {
  if (unattended_) return std::nullopt;
  std::optional<OdString> answer = console_.ask(prompt);
  questionCancelled_ = questionCancelled_ || !answer;
  return answer;
}

template <class Work, class Text>
void Host::reportingExceptions(Work&& work, Text&& outOfMemory) {
  try {
    work();
  } catch (...) {
    // Telling of it takes memory too.
    try {
      try {
        throw;
      } catch (const Cancelled&) {
        // The user knows.
      } catch (const OdUserBreak&) {
        console_.dropRestOfLine();
        console_.printLine(L"*Cancel*");
      } catch (const std::bad_alloc&) {
        console_.reportError(outOfMemory());
      } catch (const OdError& error) {
        // Whole, though it may name a path that holds a NUL, where its what() would end.
        console_.reportError(error.description());
      } catch (const std::exception& error) {
        console_.reportError(fromUtf8(error.what()));
      } catch (...) {
        console_.reportError(L"the command failed");
      }
    } catch (const std::bad_alloc&) {
      console_.reportLackOfMemory();
    }
  }
}

void Host::finishCommand() {
  reportingExceptions(
      [&] {
        userInterface().runPostedCalls();
        reportPalettes();
        // A command that it has posted takes the rest of the line.
        if (!hasPostedCommand()) console_.refuseRestOfLine();
      },
      [] { return OdString(L"not enough memory to finish the command"); });
  if (console_.endCommand()) return;
  while (takePostedCommand()) continue;
}

void Host::reportPalettes() {
  OdArray<OdString> shown;
  for (const KyPaletteGroup& group : CTzSystem::instance().paletteManager().paletteGroups().groups()) {
    if (group.shown) shown.push_back(group.name);
  }
  if (shown == shownPalettes_) return;
  shownPalettes_ = std::move(shown);
  console_.printLine(shownPalettes_.empty() ? L"Palettes closed."
                                            : L"Palettes: " + join(shownPalettes_, L", "));
}

const VisibilityList& Host::visibilityList() {
  const AcquireVisibilityFunction acquire = visibilityHooks().acquire;
  if (VisibilityList fresh; !acquire || acquire(fresh.names, fresh.current)) {
    visibilityList_ = std::move(fresh);
  }
  return visibilityList_;
}

bool Host::withEditorClosed(const std::function<void()>& work) {
  const OdDbTransaction neverCommitted(database());
  if (const OdEdCommand* close = odedRegCmds().lookupCmd(L"_BCLOSE"); close && database().getBLOCKEDITOR()) {
    const ScopedValue unattended(unattended_, true);
    close->handler();
  }
  if (database().getBLOCKEDITOR()) return false;
  work();
  return true;
}

void Host::replaceDrawing(std::unique_ptr<OdDbDatabase> database) {
  if (document_) closeDrawing();
  document_ = &kyDocManagerPtr()->openDocument(std::move(database));
  names_.emplace(document_->database());
  drawingFiles_.clear();
  markSaved();
}

void Host::closeDrawing() {
  names_.reset();
  kyDocManagerPtr()->closeDocument(*document_);
  document_ = nullptr;
}

}  // namespace host
