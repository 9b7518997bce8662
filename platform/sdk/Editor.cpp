#include "sdk/Editor.h"

#include "sdk/SdkState.h"

void OdEditor::firePickfirstModified() const {
  reactors_.notify([](OdEditorReactor& reactor) { reactor.pickfirstModified(); });
}

void OdEditor::fireSysVarChanged(const OdString& name) const {
  reactors_.notify([&](OdEditorReactor& reactor) { reactor.sysVarChanged(name, true); });
}

OdEditor& odedEditor() {
  static OdEditor editor;
  return editor;
}

bool OdEdCommandStack::addCommand(OdEdCommand command) {
  if (lookupCmd(L"_" + command.globalName)) return false;
  commands_.push_back(std::move(command));
  return true;
}

void OdEdCommandStack::removeCmd(std::wstring_view groupName, std::wstring_view globalName) {
  std::erase_if(commands_, [&](const OdEdCommand& command) {
    return equalsIgnoreCase(command.groupName, groupName) && equalsIgnoreCase(command.globalName, globalName);
  });
}

const OdEdCommand* OdEdCommandStack::lookupCmd(std::wstring_view name) const {
  const bool global = name.starts_with(L'_');
  if (global) name.remove_prefix(1);
  return findIf(commands_, [&](const OdEdCommand& command) {
    return equalsIgnoreCase(global ? command.globalName : command.localName, name);
  });
}

OdEdCommandStack& odedRegCmds() {
  static OdEdCommandStack stack;
  return stack;
}

RunningCommand::RunningCommand(OdString globalName, Pickfirst pickfirst) : pickfirst_(pickfirst) {
  SdkState& state = sdkState();
  kyedSSGetFirst(state.selectionAtCommandStart);
  if (pickfirst == Pickfirst::kClear) kyedSSSetFirst({});
  state.commandName = std::move(globalName);
  state.commandLeavesNoUndoStep = false;
}

RunningCommand::~RunningCommand() {
  if (pickfirst_ == Pickfirst::kConsume) kyedSSSetFirst({});
  kyedInitGet(0);
  kyedSSSetKwordCallbackPtr({});
  sdkState().commandName.clear();
  sdkState().selectionAtCommandStart.clear();
}

bool RunningCommand::leavesNoUndoStep() const { return sdkState().commandLeavesNoUndoStep; }

void kyedLeaveNoUndoStep() { sdkState().commandLeavesNoUndoStep = true; }

void kyedPostCommand(std::wstring_view commandLine) { sdkState().postedCommands.emplace_back(commandLine); }

void kyedMenuMacro(std::wstring_view macro) {
  // A macro waits for the current command to end, so its opening cancels have nothing left to do.
  constexpr std::wstring_view kCancel = L"^C";
  while (macro.starts_with(kCancel)) macro.remove_prefix(kCancel.size());
  kyedPostCommand(macro);
}

std::optional<OdString> takePostedCommand() {
  std::deque<OdString>& posted = sdkState().postedCommands;
  if (posted.empty()) return std::nullopt;
  OdString commandLine = std::move(posted.front());
  posted.pop_front();
  return commandLine;
}

bool hasPostedCommand() { return !sdkState().postedCommands.empty(); }
