/*
 * Plays a user at the host's terminal: a weighted draw picks a command line, and the host then
 * reads its answers from this object, a stream buffer. giveCommand() enters the host once, and the
 * host's reads call underflow(), so an answer is made only after the prompt and the errors before
 * it are known. Planned words go first, with their $ names expanded; after them the answer is
 * guessed from the prompt or, in a dialog, from the last form shown. Choices depend on order,
 * since a member is looked up on the object named last, and a member or a row may rewrite the next
 * planned word.
 */
#include "src/faults/RandomUser.h"

#include <algorithm>

#include "palette/ToolPalettes.h"
#include "sdk/automation/AutomationObjects.h"

namespace {

using Words = OdArray<std::string>;

// Every tool of the host's palettes.
Words paletteTools() {
  Words tools;
  for (const host::ToolPalette& palette : host::toolPalettes()) {
    for (const std::wstring_view id : palette.toolIds) tools.push_back(toUtf8(id));
  }
  return tools;
}

// How often a command is given in the editor and outside it, with the answers that need more than luck.
// A plus opens a further command.
struct Habit {
  // The weights are relative, not percentages; a zero keeps the line from being drawn on that
  // side.
  int inside;
  int outside;
  // Words are parted by blanks, and each answers one prompt. A word with $ is expanded only when
  // its turn comes, so $same and $member can refer to an object chosen earlier in the line. $row
  // needs a word after it, because paletteRow() may overwrite that word.
  const char* words;
};

// clang-format off
constexpr Habit kHabits[] = {
    {1, 10, "-BEDIT $block"}, {1, 4, "DIALOGS _On +BEDIT"}, {0, 2, "-BEDIT ?"}, {3, 0, "BCLOSE"}, {1, 0, "BSAVE"},
    {2, 0, "BSAVEAS"}, {12, 1, "BPARAMETER"}, {10, 0, "BACTION $PARAMETER"}, {2, 0, "BACTION"},
    {3, 0, "BACTIONTOOL"}, {6, 0, "BACTIONSET $ACTION"}, {4, 0, "BASSOCIATE $ACTION $PARAMETER"},
    {4, 0, "BGRIPSET $PARAMETER"}, {6, 0, "BLOOKUPTABLE $LOOKUPACTION"}, {1, 0, "BATTORDER"},
    {1, 0, "BVSTATE"}, {3, 0, "DIALOGS _On +DBLCLICK $VISIBILITYPARAMETER"}, {3, 0, "-BVSTATE"},
    {1, 0, "-BVSTATE _Set $state"}, {1, 0, "-BVSTATE _Delete $state"}, {2, 0, "VISIBILITY $state"},
    {2, 0, "BVSHOW"}, {3, 0, "BVHIDE"}, {1, 0, "BAUTHORPALETTE"}, {1, 0, "BAUTHORPALETTECLOSE"},
    {3, 0, "TOOL $tool"}, {1, 2, "RESETBLOCK $INSERT"},
    {2, 1, "LINE $point $point"}, {1, 1, "PLINE $point $point"}, {1, 1, "CIRCLE"}, {1, 0, "ARC"},
    {1, 0, "TEXT"}, {1, 1, "ATTDEF"}, {2, 4, "INSERT $block"},
    {6, 2, "ERASE $object"}, {2, 0, "ERASE $PARAMETER"}, {3, 1, "MOVE"}, {5, 2, "COPY $object"},
    {2, 1, "ROTATE"}, {1, 1, "SCALE $object \"\""}, {1, 0, "SCALE _All \"\" $point $digit"},
    {3, 1, "MIRROR"}, {5, 1, "GRIP $object $digit"},
    {8, 6, "U"}, {4, 3, "REDO"},
    {3, 2, "LAYER $layer $layerOption"}, {2, 1, "SET $object Layer $layer"}, {1, 1, "DIALOGS"},
    {1, 0, "SETVAR BVMODE $digit"}, {1, 1, "SETVAR $variable $number"}, {1, 1, "SETVAR $ucs $point"},
    {3, 2, "SELECT"}, {3, 1, "DBLCLICK"}, {1, 1, "LIST _All"}, {1, 1, "SVG trial.svg"},
    {1, 1, "SAVE trial.dxf"}, {3, 1, "SAVE trial.kyd"},
    {12, 1, "SET $object $member $value"}, {2, 0, "SET $ACTION SetSelectionSet $objects"},
    {1, 1, "GET $object $member"}, {2, 0, "PROPERTY $ROTATIONPARAMETER 角度值列表 ..."},
    {5, 0, "PROPERTIES $PARAMETER +PROPERTY $same $row $value"},
    {4, 1, "PROPERTIES $object +PROPERTY $same $row $value"},
    {2, 12, "PROPERTIES $INSERT +PROPERTY $same $row $value"},
};
// clang-format on

bool has(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Empty parts are dropped, so repeated, leading and trailing separators leave nothing behind. A
// planned "" survives, being two quote characters.
Words splitAt(const std::string& text, char separator) {
  Words parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// The letters in "[Name(N)/Label(L)]".
Words optionsOf(const std::string& prompt) {
  // A prompt without a bracket gives an empty list. "[Name(N)/Label(L)]" splits into "[Name(N)"
  // and "Label(L)]", which yield N and L. An option without parentheses is taken whole: "[Yes/No]"
  // yields Yes and No, the bracket being skipped at the start and cut at the end.
  Words options;
  for (const std::string& part : splitAt(prompt.substr(std::min(prompt.find('['), prompt.size())), '/')) {
    const std::size_t open = part.find('(');
    const std::size_t start = open == part.npos ? part.starts_with('[') : open + 1;
    options.push_back(part.substr(start, part.find_first_of(")]", start) - start));
  }
  return options;
}

std::string quoted(const std::string& text) { return '"' + text + '"'; }

}  // namespace

std::string RandomUser::giveCommand() {
  command_ = chooseCommand();
  interrupted_ = false;
  typed_.clear();
  commandsTyped_.clear();
  // The leading plus makes the first command look like any further one, so underflow() needs no
  // special case for it.
  const Words words = splitAt('+' + command_, ' ');
  planned_.assign(words.begin(), words.end());
  // A new stream for each command, because the last one is left in its end-of-file state.
  std::istream input(this);
  trial_.host.run({.stream = input, .name = L"terminal", .terminal = true});
  // The line break ends this command in the script; without it the next command would be joined on
  // with a blank.
  trial_.setScript(trial_.script() + "\n");
  // Each read replaces error_, so an error that a later answer got past is not returned; it shows
  // only in interrupted_.
  return error_;
}

std::string RandomUser::chooseCommand() {
  const bool inside = trial_.host.database().getBLOCKEDITOR();
  OdArray<const char*> lots;
  for (const Habit& habit : kHabits) {
    // Puts the words in as many times as their weight says, so that an even draw over the lots is
    // a weighted draw over the habits.
    lots.insert(lots.end(), inside ? habit.inside : habit.outside, habit.words);
  }
  const std::string words = dice_.among(lots);
  // Only a reckless user copies elements.
  if (!inside || reckless_ || !words.starts_with("COPY")) return words;
  // LINE#1 is plain geometry, so copying it duplicates no element. When there is none, a line is
  // drawn instead.
  return trial_.host.names().find(L"LINE#1").isNull() ? "LINE" : "COPY LINE#1 \"\"";
}

// Types one answer. The input ends when the host asks for the next command.
RandomUser::int_type RandomUser::underflow() {
  // The prompt is what follows the last newline. Without one, npos + 1 wraps to 0 and the whole
  // output is taken.
  const std::string output = trial_.takeOutput();
  const std::string prompt = output.substr(output.rfind('\n') + 1);
  error_ = trial_.takeErrors();
  interrupted_ = interrupted_ || !error_.empty();
  // Ctrl-D, by which the user ends the input, asks before losing changes; the answer is no part of the trial.
  if (prompt.starts_with("Discard the changes")) {
    line_ = "Yes\n";
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_.front());
  }
  // For "DIALOGS _On +BEDIT" the second command prompt finds +BEDIT in front and goes on; the
  // third finds nothing planned and ends the input. An error also ends it there, even with a
  // further command planned.
  const bool asksCommand = prompt.ends_with("Command: ") || prompt.ends_with("Block editor: ");
  const bool plansCommand = !planned_.empty() && planned_.front().starts_with('+');
  if (asksCommand && (!plansCommand || !error_.empty())) return traits_type::eof();
  if (asksCommand) {
    // Only the plus goes; answer() takes the word itself. The output kept here is what the
    // previous command printed, which is where paletteRow() finds the rows listed by PROPERTIES.
    planned_.front().erase(0, 1);
    palette_ = output;
  }
  // The plan no longer fits once an answer was refused, or once the host still asks something
  // where a further command was planned. The rest is then answered at random.
  if (!error_.empty() || plansCommand != asksCommand) planned_.clear();
  // Output without a new form leaves the old one in place, so a dialog that only reports an error
  // can still be answered.
  if (const std::size_t start = output.rfind("== "); start != output.npos) form_ = output.substr(start);

  // Not moved on after an error, so the next answer replaces the refused one in the script instead
  // of following it.
  if (error_.empty()) scriptBeforeLine_ = trial_.script();
  const bool inDialog = prompt.ends_with("> ");
  line_ = inDialog ? gesture() : answer(prompt);
  interrupted_ = interrupted_ || has(line_, "^C");
  if (asksCommand) {
    // typed_ holds the last command with its answers, while commandsTyped_ keeps each command of
    // the line, as with PROPERTIES and then PROPERTY.
    typed_.clear();
    commandsTyped_.push_back(line_);
  }
  typed_.push_back(line_);
  std::string script = scriptBeforeLine_;
  if (!script.ends_with('\n')) script += inDialog ? '\n' : ' ';
  trial_.setScript(script + line_ + (inDialog ? "\n" : ""));
  line_ += '\n';
  // The buffer points into line_, which must stay unchanged until the host has read it all. The
  // newline just added means there is a first character to return.
  setg(line_.data(), line_.data(), line_.data() + line_.size());
  return traits_type::to_int_type(line_.front());
}

std::string RandomUser::answer(const std::string& prompt) {
  if (!planned_.empty()) {
    const std::string word = planned_.front();
    // Must come before expand(): member() and paletteRow() write to planned_.front(), which has to
    // be the word after this one by then.
    planned_.pop_front();
    return expand(word);
  }
  if (has(error_, "expected a point")) return point();
  if (dice_.percent(error_.empty() ? 2 : 1)) return "^C";
  const bool asksObjects = has(prompt, "Select object") || prompt.starts_with("选择");
  // An empty answer ends a selection or a chain of points, so it is given more often there than
  // elsewhere.
  if (dice_.percent(asksObjects || has(prompt, "Next point") ? 35 : 8)) return quoted("");
  if (has(prompt, "[") && dice_.percent(asksObjects ? 15 : 45)) return dice_.among(optionsOf(prompt));
  if (asksObjects) return dice_.percent(90) ? expand("$object") : dice_.among({"_All", "_Crossing", "10,0"});
  if (has(prompt, "块名")) return expand("$block");
  return expand(prompt.starts_with("指定") && dice_.percent(80) ? "$point" : "$value");
}

// A line of the form begins with a control's id and kind.
std::string RandomUser::gesture() {
  if (dice_.percent(error_.empty() ? 10 : 2)) {
    return dice_.among({"press OK", "press OK", "press Cancel", "^C"});
  }
  constexpr int kListWeight = 4;
  Words lines;
  for (const std::string& line : splitAt(form_, '\n')) {
    const bool isList = has(line, " list") || has(line, " grid");
    const bool isOther =
        has(line, " \"") && !has(line, " static") && !has(line, "(OK") && !has(line, "(Cancel");
    // The number of copies is the weight: 4 for a list or grid, 1 for another usable control, and
    // 0 for static text, OK and Cancel, which the draw above presses.
    lines.insert(lines.end(), isList ? kListWeight : isOther, line);
  }
  Words control = splitAt(dice_.among(lines), ' ');
  control.resize(2);
  const std::string id = control[0], kind = control[1];
  const auto on = [&](std::initializer_list<const char*> gestures) {
    // The id goes in after the verb, so "type $value" for control 7 becomes "type 7 $value". That
    // is why "press " ends with a blank: without one there is no place to insert.
    std::string words = dice_.among(gestures);
    return expandAll(words.insert(words.find(' '), " " + id));
  };
  if (kind == "button" || kind == "radio" || kind == "check") return on({"press "});
  if (kind == "edit") return on({"type $value", "type $number", "type $block"});
  if (kind == "listbox") return on({"choose $item", "dblclick $item"});
  if (kind == "list") {
    return on({"choose $item", "choose $item", "choose $item $item", "dblclick $item", "label $item $value",
               "type $value", "key $key", "menu $digit 0 $listMenu"});
  }
  if (kind == "grid") {
    return on({"cell $digit $digit $value", "cell $digit $digit $item", "cell 1 1 $number",
               "rows $digit $digit", "click $digit $digit", "drag $digit $digit", "key $key",
               "menu $digit $digit $gridMenu"});
  }
  // A line whose second word is none of these kinds is drawn again.
  return gesture();
}

std::string RandomUser::expandAll(const std::string& words) {
  std::string line;
  // Split before expanding, so a value that holds a blank stays whole.
  for (const std::string& word : splitAt(words, ' ')) line += (line.empty() ? "" : " ") + expand(word);
  return line;
}

std::string RandomUser::expand(const std::string& word) {
  // clang-format off
  static const std::map<std::string, Words> kChoices = {
      {"$value", {"$number", "$number", "$number", "$digit", "$digit", "$point", "$place", "$text", "$text"}},
      {"$text", {"Span", "width", "Bare", "Large", "Left", "true", "门", "a,b", "%s%n", "\"\"", "\" \"", "..."}},
      {"$digit", {"0", "1", "1", "2", "2", "3", "4"}},
      {"$item", {"#1", "#2", "#3", "#4"}},
      {"$key", {"Enter", "Escape", "Delete", "Delete", "Delete", "F2", "F2", "F2"}},
      {"$listMenu", {"4082", "4083", "4085", "4086", "4087", "4088"}},
      {"$gridMenu", {"4066", "4067", "4068", "4071", "4072"}},
      {"$block", {"Panel", "Panel", "Panel", "Frame", "Frame", "Spare"}},
      {"$layer", {"0", "Walls", "Walls"}},
      {"$layerOption", {"_Current", "_Lock", "_Lock", "_Unlock", "_Unlock", "_On", "_Off", "_Freeze", "_Thaw"}},
      {"$variable", {"VIEWSIZE", "BPARAMETERSIZE", "LUNITS", "LUPREC", "AUNITS", "DIMASZ", "TILEMODE"}},
      {"$ucs", {"UCSORG", "UCSXDIR", "UCSYDIR"}},
      {"$tool", paletteTools()},
  };
  // clang-format on
  if (!word.starts_with('$')) return word;
  // A choice may itself be a $ name and is expanded in turn: $value becomes $number in three of
  // nine draws.
  if (kChoices.contains(word)) return expand(dice_.among(kChoices.at(word)));
  if (word == "$number") return number();
  if (word == "$point") return point();
  if (word == "$place") return point().append(",0");
  if (word == "$state") return quoted(toUtf8(dice_.among(trial_.host.visibilityList().names)));
  if (word == "$same") return lastObject_;
  if (word == "$member") return member();
  if (word == "$row") return paletteRow();
  if (word == "$objects") return object("").append(",").append(object(""));
  // Any other $ name is part of a type name, so $PARAMETER takes an object whose name contains
  // PARAMETER.
  return object(word == "$object" ? "" : word.substr(1));
}

std::string RandomUser::number() {
  if (reckless_ && dice_.percent(12)) {
    return dice_.among({"1.7e308", "-1.7e308", "1e200", "9e99", "-9e99", "1e19", "2147483648", "1e-7",
                        "1e-200", "5e-324", "nan"});
  }
  // Ordinary sizes and angles, with zero and a negative among them; the extremes above are left to
  // reckless users.
  return dice_.among({"0", "-5", "2", "2.5", "5", "10", "15", "20", "30", "45", "90", "180", "360"});
}

// On a coarse grid, so that points often meet.
std::string RandomUser::point() {
  const auto coordinate = [&] {
    // Multiples of 5 from -5 to 35, apart from the share taken from number().
    return dice_.percent(15) ? number() : std::to_string(5 * dice_.below(9) - 5);
  };
  std::string text = coordinate();
  text.append(",").append(coordinate());
  return reckless_ && dice_.percent(5) ? text + "," + coordinate() : text;
}

// One whose type has that in its name, if there is one.
std::string RandomUser::object(std::string_view typePart) {
  Words all, fitting;
  const auto modelSpace = trial_.host.database().getModelSpaceId().safeOpenObject<OdDbBlockTableRecord>();
  for (const OdDbObjectId id : modelSpace->entityIds()) {
    all.push_back(toUtf8(trial_.host.names().nameOf(id)));
    if (has(all.back(), typePart)) fitting.push_back(all.back());
  }
  // Falls back to any object when no type fits, so commands also meet objects they must refuse. In
  // an empty drawing the answer is a cancel. The name is remembered for $same and $member.
  return lastObject_ = all.empty() ? "^C" : dice_.among(fitting.empty() ? all : fitting);
}

// Of the last object. Those that all entities have are seldom taken.
std::string RandomUser::member() {
  const auto automation = automationObjectOf(trial_.host.names().find(fromUtf8(lastObject_)));
  // Starts at the object's own interface and climbs past empty ones, and past others in 30% of
  // draws. With two bases above, all having members, the shares are 70%, 21% and 9%.
  const InterfaceInfo* interface = &automation->GetTypeInfo();
  while (interface->base && (interface->members.empty() || dice_.percent(30))) interface = interface->base;
  const MemberInfo chosen = dice_.among(interface->members);
  if (!reckless_ && (chosen.name == L"Copy" || chosen.name == L"Visible")) return member();
  if (!reckless_ && chosen.alias && !chosen.alias->enumerators.empty() && !planned_.empty()) {
    // The $value planned after an enumerated member becomes one of its legal numbers. GET plans no
    // such word, hence the check for an empty plan.
    planned_.front() = std::to_string(dice_.among(chosen.alias->enumerators).value);
  }
  return toUtf8(chosen.name);
}

// A row reads "  name = value  [choice | choice]". The first few are those that all entities have.
std::string RandomUser::paletteRow() {
  constexpr int kGeneralRows = 3;
  Words rows = splitAt(palette_, '\n');
  // Read-only rows go first, so the general rows skipped below are counted among those that can be
  // changed.
  std::erase_if(rows, [](const std::string& row) { return !has(row, " = ") || has(row, "(read-only)"); });
  if (countOf(rows) > kGeneralRows && dice_.percent(90)) {
    rows.erase(rows.begin(), rows.begin() + kGeneralRows);
  }
  if (rows.empty()) return "^C";

  const auto button =
      std::ranges::find_if(rows, [](const std::string& row) { return row.ends_with("[...]"); });
  const std::string row = button != rows.end() && dice_.percent(40) ? *button : dice_.among(rows);
  if (row.ends_with(']') && dice_.percent(90)) {
    const std::size_t start = row.rfind('[') + 1;
    const std::string choice = dice_.among(splitAt(row.substr(start, row.size() - start - 1), '|'));
    // "  Size = Small  [Small | Large]" may turn the planned $value into "Large", trimmed and
    // quoted. In the remaining draws $value stays random, so values outside the list are tried
    // too.
    planned_.front() = quoted(toUtf8(trimmed(fromUtf8(choice))));
  }
  // Cuts off the indent of two: in "  Size = Small" the " = " stands at 6, which leaves the four
  // letters of Size.
  return quoted(row.substr(2, row.find(" = ") - 2));
}
