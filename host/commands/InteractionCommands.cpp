// The commands that stand for what a user of a screen does with the mouse, and those that only inform.
#include <algorithm>

#include "Host.h"
#include "commands/Questions.h"
#include "palette/ToolPalettes.h"
#include "sdk/CTzSystem.h"
#include "sdk/Editor.h"
#include "sdk/KyDbDoubleClickEdit.h"
#include "sdk/VisibilityHooks.h"

namespace host {
namespace {

// The old selection is dropped before a kPlain command starts, not after it ends, so the one set
// here is still there for the next command.
void select(Host&) { kyedSSSetFirst(askSelection()); }

// Selects the object first, as a double click does, so it stays selected even when its class has
// no editor. With an editor, the edit is started and finished within this one command.
void doubleClick(Host& host) {
  const OdDbObjectId id = askObject();
  kyedSSSetFirst({id});
  const auto entity = id.safeOpenObject<OdDbEntity>();
  KyDbDoubleClickEdit* const editor = KyDbDoubleClickEdit::cast(entity.get());
  if (!editor) return host.console().printLine(host.names().nameOf(id) + L" is selected; it has no editor.");
  editor->startEdit(*entity);
  editor->finishEdit();
}

constexpr std::wstring_view kListing = L"?";

// Prints each palette's name with the ids of its tools indented below it; these ids are what TOOL
// accepts.
void listPaletteTools(Host& host) {
  for (const ToolPalette& palette : toolPalettes()) {
    host.console().printLine(palette.name);
    for (const std::wstring_view id : palette.toolIds) host.console().printLine(formatText(L"  %s", id));
  }
}

// Without an id on its line it lists the tools, as with "?".
void tool(Host& host) {
  // Asks only when the line holds an answer, so a bare TOOL lists the tools and does not stop at a
  // prompt.
  const OdString id =
      host.console().lineHasAnswers() ? askName(L"Tool id, or ? to list them") : OdString(kListing);
  if (id == kListing) return listPaletteTools(host);
  // Checked before the click, so that an unknown id is an error, while a known tool that cannot be
  // clicked now only gets the message below.
  if (!hasPaletteTool(id)) fail(formatText(L"no palette has the tool \"%s\"; TOOL ? lists them", id));
  if (CTzSystem::instance().userInterface().clickTool({id})) return;
  host.console().printLine(L"There are no palette tools outside the block editor.");
}

void listVisibilityStates(Host& host) {
  const auto& [names, current] = host.visibilityList();
  if (names.empty()) host.console().printLine(L"There are no visibility states.");
  // The star goes to the state whose index equals current; when current is no index of the list,
  // no line has one.
  for (int i = 0; i < countOf(names); ++i) {
    host.console().printLine((i == current ? L"* " : L"  ") + names[i]);
  }
}

// Sets the state with the given name, ignoring case, or lists the states on an empty answer.
void visibility(Host& host) {
  const OdString name = askText(L"Visibility state, or Enter to list them");
  if (name.empty()) {
    // The command's table entry makes it an undo step, which setting a state needs; listing
    // changes nothing and has to opt out here.
    kyedLeaveNoUndoStep();
    return listVisibilityStates(host);
  }
  const OdArray<OdString>& names = host.visibilityList().names;
  const auto found =
      std::ranges::find_if(names, [&](const OdString& state) { return equalsIgnoreCase(state, name); });
  // The hook takes the state's index in the list, so the third name is passed as 2. It may be
  // null, and is called only once the name has been found.
  const SetVisibilityFunction makeCurrent = visibilityHooks().set;
  // An unknown name, an unset hook and a hook that answers false all end in the same error. The
  // tests must keep this order, since the last one makes the call.
  if (found == names.end() || !makeCurrent || !makeCurrent(static_cast<int>(found - names.begin()))) {
    fail(formatText(L"there is no visibility state \"%s\"", name));
  }
}

// Prints the host's name for each object before its properties, so that the output of several
// objects can be told apart.
void list(Host& host) {
  for (const OdDbObjectId id : askSelection()) {
    host.console().printLine(host.names().nameOf(id));
    id.safeOpenObject<OdDbEntity>()->list();
  }
}

OdString helpLine(const HostCommand& command) {
  // The widths 11 and 24 add up to the 35 that the module's commands use for their name, which
  // keeps both lists of summaries in one column. Change them together.
  return formatText(L"  %-11s%-24s%s", command.name, command.answers, command.summary);
}

// What the module's commands are for, by their global names; their prompts are in docs/commands.md.
struct ModuleCommandSummary {
  std::wstring_view name, summary;
};

// Keyed by global name, with the hyphen as part of it: BEDIT and -BEDIT are separate rows. A
// command without a row is still listed, with a general phrase.
constexpr ModuleCommandSummary kModuleCommandSummaries[] = {
    {L"BACTION", L"adds an action to a parameter"},
    {L"BACTIONSET", L"gives an action other objects"},
    {L"BACTIONTOOL", L"adds an action, asking first for its kind"},
    {L"BASSOCIATE", L"ties an action that has lost its parameter to another"},
    {L"BATTORDER", L"orders the block's attribute definitions"},
    {L"BAUTHORPALETTE", L"shows the palettes of parameters, actions and parameter sets"},
    {L"BAUTHORPALETTECLOSE", L"hides the palettes that BAUTHORPALETTE shows"},
    {L"BCLOSE", L"leaves the block editor"},
    {L"BEDIT", L"opens a block in the block editor, from a dialog"},
    {L"-BEDIT", L"opens a block in the block editor, at the command line"},
    {L"BGRIPSET", L"changes the number or places of a parameter's grips"},
    {L"BLOOKUPTABLE", L"edits the table of a lookup action"},
    {L"BPARAMETER", L"adds a parameter"},
    {L"BSAVE", L"saves the block"},
    {L"BSAVEAS", L"saves the block under another name"},
    {L"BVSHOW", L"shows objects in visibility states"},
    {L"BVHIDE", L"hides objects in visibility states"},
    {L"BVSTATE", L"edits the visibility states, in a dialog"},
    {L"-BVSTATE", L"adds, sets or deletes a visibility state, at the command line"},
    {L"RESETBLOCK", L"puts references of dynamic blocks back to their definition's values"},
};

OdString helpLine(const OdEdCommand& command) {
  // Looked up by the global name, but printed under the local one, which is what the user types.
  const auto* found = findBy(kModuleCommandSummaries, &ModuleCommandSummary::name, command.globalName);
  // In the column of the host's summaries, which the longest name leaves room for.
  return formatText(L"  %-35s%s", command.localName, found ? found->summary : L"a command of the module");
}

// Tells of one command, looking among the host's own first, so that one of those hides a module
// command of the same name.
void helpWith(Host& host, const OdString& name) {
  // Strips leading underscores and dots, so "_.LINE" is found as "LINE". A name of nothing else
  // gives npos, which min turns into the size and so into an empty string.
  const OdString bare = name.substr(std::min(name.find_first_not_of(L"_."), name.size()));
  if (const HostCommand* command = findHostCommand(bare)) return host.console().printLine(helpLine(*command));
  // Gets the name as typed, prefix included, unlike the host's lookup.
  const OdEdCommand* command = odedRegCmds().lookupCmd(name);
  if (!command) fail(formatText(L"unknown command \"%s\"", name));
  host.console().printLine(helpLine(*command));
  if (command->flags & OdEdCommand::kUsePickset) {
    host.console().printLine(L"It works on the selection, if there is one.");
  }
  host.console().printLine(L"Its prompts and answers are in docs/commands.md.");
}

// With a command's name on its line it tells of that one.
void help(Host& host) {
  Console& console = host.console();
  // With a name on the line, only that command is described and the full lists are skipped.
  if (console.lineHasAnswers()) return helpWith(host, askName(L"Command name"));
  console.printLine(L"Commands of the host:");
  for (const HostCommand& command : hostCommands()) console.printLine(helpLine(command));
  console.printLine(L"Commands of the module:");
  for (const OdEdCommand& command : odedRegCmds().commands()) console.printLine(helpLine(command));
  console.printLine(
      L"A point is 3,4; an object is a point on it, LINE#2 or @Name; \"\" is Enter; ^C cancels.");
  console.printLine(L"A selection (sel) is objects, _All, _Window p q or _Crossing p q, ended by Enter.");
}

// VISIBILITY alone keeps the default undo step, as it can change the drawing; its listing gives
// the step up while it runs.
constexpr HostCommand kCommands[] = {
    {L"SELECT", L"sel", L"selects objects for the next command", select, CommandKind::kPlain,
     UndoStep::kNone},
    {L"DBLCLICK", L"object", L"double-clicks an object", doubleClick, CommandKind::kPlain, UndoStep::kNone},
    {L"TOOL", L"[id|?]", L"clicks a palette tool, which presets a command, or lists the tools", tool,
     CommandKind::kKeepsSelection, UndoStep::kNone},
    {L"VISIBILITY", L"name|\"\"", L"chooses a visibility state, or lists them", visibility,
     CommandKind::kKeepsSelection},
    {L"LIST", L"sel", L"prints the properties of objects", list, CommandKind::kPlain, UndoStep::kNone},
    {L"HELP", L"[name]", L"prints this list, or tells of one command", help, CommandKind::kKeepsSelection,
     UndoStep::kNone},
};

}  // namespace

CommandTable interactionCommands() { return kCommands; }

}  // namespace host
