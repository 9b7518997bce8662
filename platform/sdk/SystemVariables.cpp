/*
 * Reads and sets system variables by name. A name is looked up in a table of application variables
 * first, and otherwise goes to the working database as a header variable. An application variable
 * either has functions that reach a value kept elsewhere, or lives in the SDK state's settings,
 * where a missing entry means its initial value. kyedSetVarEx() sets one through store(), and
 * tells the editor reactors once that has succeeded.
 */
#include "sdk/SystemVariables.h"

#include <algorithm>

#include "kit/db/HeaderVariables.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/gi/Screen.h"
#include "sdk/Editor.h"
#include "sdk/SdkState.h"
#include "sdk/View.h"

namespace {

constexpr OdGePoint3d kScreenSize{kScreenWidth, kScreenHeight};

// kyedSetVar() refuses these, but kyedSetVarEx() passes them on to the database.
constexpr std::wstring_view kReadOnlyHeaderVariables[] = {L"BLOCKEDITOR", L"BEDITBLOCK", L"BEDITANONYBLOCK"};

struct ApplicationVariable {
  HeaderVariable form;
  // For a value that lives elsewhere than in the settings. One that has only `read` cannot be set.
  std::optional<OdResBuf> (*read)() = nullptr;
  bool (*write)(const OdResBuf& value) = nullptr;
  // Kept in the drawing, though not as a header variable.
  bool ofDrawing = false;
};

HeaderVariable number(const wchar_t* name, int initial, double minimum, double maximum) {
  return {name, OdResBuf::ofShort(initial), minimum, maximum};
}

HeaderVariable text(const wchar_t* name, const wchar_t* initial) {
  return {name, OdResBuf::ofString(initial)};
}

template <auto owner, auto field>
ApplicationVariable inField(HeaderVariable form) {
  // Lambdas without captures turn into the plain function pointers of ApplicationVariable, which
  // is why the owner and the field are template arguments. owner() is called at each access, not
  // once when the table is built.
  return {std::move(form), [] { return std::optional(OdResBuf::ofShort(owner().*field)); },
          [](const OdResBuf& value) {
            // std::get throws on a value of another type, so this relies on store() having put the
            // value through form.check() first.
            owner().*field = std::get<std::int16_t>(value.value);
            return true;
          }};
}

std::optional<OdResBuf> viewSize() {
  // Without an open viewport there is no value, and kyedGetVar() gives RTERROR.
  const auto viewport = openWorkingViewport();
  return viewport ? std::optional(OdResBuf::ofReal(viewport->view().height)) : std::nullopt;
}

bool setViewSize(const OdResBuf& value) {
  const auto viewport = openWorkingViewport(OdDb::kForWrite);
  if (!viewport) return false;
  OdDbView view = viewport->view();
  view.height = std::get<double>(value.value);
  // The width follows the height to keep the screen's proportions: on a screen twice as wide as
  // high, a height of 10 gives a width of 20.
  view.width = view.height * kScreenSize.x / kScreenSize.y;
  viewport->setView(view);
  return true;
}

// `side` is -1 for the lower left corner and 1 for the upper right.
std::optional<OdResBuf> screenCorner(int side) {
  const auto viewport = openWorkingViewport();
  if (!viewport) return std::nullopt;
  const OdDbView& view = viewport->view();
  const OdGePoint3d centre = view.target + to3d(view.center).asVector();
  // The screen's size is scaled to half the view's, which leads from the centre to a corner. On a
  // screen twice as wide as high, a view 10 high around 0,0 has its corners at -10,-5 and 10,5.
  return OdResBuf::ofPoint(centre + kScreenSize.asVector() * (side * view.height / kScreenSize.y / 2));
}

// Null for an unknown name.
const ApplicationVariable* findApplicationVariable(std::wstring_view name) {
  constexpr double kLargestByte = 255;
  constexpr double kSmallestView = 1e-9;
  constexpr double kLargestView = 1e99;
  // Entries without functions keep their values in the settings. The array is static, so pointers
  // and references to its entries stay valid, also in the undo log.
  static const ApplicationVariable variables[] = {
      {{L"VIEWSIZE", OdResBuf::ofReal(0), kSmallestView, kLargestView}, viewSize, setViewSize, true},
      {number(L"BPARAMETERSIZE", 12, 1, kLargestByte)},
      {number(L"BGRIPOBJSIZE", 8, 1, kLargestByte)},
      {text(L"BPARAMETERCOLOR", L"7")},
      {text(L"BGRIPOBJCOLOR", L"141")},
      {text(L"BACTIONCOLOR", L"7")},
      {text(L"BPARAMETERFONT", L"sans-serif")},
      {number(L"BPTEXTHORIZONTAL", 1, 0, 1)},
      {number(L"GRIPDYNCOLOR", 140, 1, kLargestByte)},
      {number(L"BVMODE", 0, 0, 1)},
      {number(L"BLOCKEDITLOCK", 0, 0, 1)},
      {text(L"REFEDITNAME", L"")},
      inField<oddbHostApplicationServices, &OdDbHostAppServices::valueSetMarkDisplay>(
          number(L"BTMARKDISPLAY", 1, 0, 1)),
      inField<oddbHostApplicationServices, &OdDbHostAppServices::dependencyHighlight>(
          number(L"BDEPENDENCYHIGHLIGHT", 1, 0, 1)),
      inField<sdkState, &SdkState::errorNumber>(number(L"ERRNO", kErrnoNone, 0, INT16_MAX)),
      {{L"CMDNAMES"}, [] { return std::optional(OdResBuf::ofString(sdkState().commandName)); }},
      {{L"SCREENSIZE"}, [] { return std::optional(OdResBuf::ofPoint(kScreenSize)); }},
      {{L"VSMIN"}, [] { return screenCorner(-1); }},
      {{L"VSMAX"}, [] { return screenCorner(1); }},
  };
  // Built once, from the finished array. Case is ignored only here; from the entry found, the
  // other functions take the name in the table's spelling.
  static const auto byName = [] {
    std::map<std::wstring_view, const ApplicationVariable*, LessIgnoreCase> map;
    for (const ApplicationVariable& variable : variables) map.emplace(variable.form.name, &variable);
    return map;
  }();
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

std::optional<OdResBuf> valueOf(std::wstring_view name) {
  if (const ApplicationVariable* variable = findApplicationVariable(name)) {
    if (variable->read) return variable->read();
    // The settings compare names exactly, so the look-up needs the table's spelling and not the
    // caller's.
    const auto set = sdkState().settings.find(variable->form.name);
    return set == sdkState().settings.end() ? variable->form.initial : set->second;
  }
  // A null pointer, as when there is no working drawing, becomes an empty result.
  const OdResBuf* value = workingDatabase() ? workingDatabase()->getSysVar(name) : nullptr;
  return value ? std::optional(*value) : std::nullopt;
}

OdDbUndoLog::Action captureSetting(const ApplicationVariable& variable) {
  const wchar_t* name = variable.form.name;
  // The action puts back the value of the moment at which captureSetting() was called. valueOf()
  // has one to give, since store() comes here only with variables that have no `read` and so fall
  // back on their initial value.
  return [name, value = *valueOf(name)] { sdkState().settings[name] = value; };
}

bool store(const ApplicationVariable& variable, const OdResBuf& value) {
  // A refused value leaves both the setting and the undo log as they were.
  if (variable.form.check(value) != eOk) return false;
  // Values kept elsewhere are not recorded here, and one without `write` fails.
  if (variable.read) return variable.write && variable.write(value);
  // A setting is no undo step, but goes back with what it has changed in the drawing.
  if (OdDbDatabase* database = workingDatabase()) {
    // This comes before the assignment, so that a capture made now still finds the old value.
    database->undoLog().recordState([&variable] { return captureSetting(variable); });
  }
  // The map's key is only a view, so it has to be the table's name; the caller's text may be gone
  // by the next look-up.
  sdkState().settings[variable.form.name] = value;
  return true;
}

bool isReadOnlyHeaderVariable(std::wstring_view name) {
  const auto isThisOne = [&](std::wstring_view readOnly) { return equalsIgnoreCase(readOnly, name); };
  return std::ranges::any_of(kReadOnlyHeaderVariables, isThisOne);
}

}  // namespace

std::optional<SysVarForm> kyedSysVarForm(std::wstring_view name) {
  if (const ApplicationVariable* variable = findApplicationVariable(name)) {
    // CMDNAMES has `read` alone and counts as read-only; BVMODE has neither function and can be
    // set.
    return SysVarForm{variable->form, variable->read && !variable->write};
  }
  const int place = findHeaderVariable(name);
  if (place < 0) return std::nullopt;
  return SysVarForm{headerVariables()[place], isReadOnlyHeaderVariable(name)};
}

int kyedGetVar(std::wstring_view name, OdResBuf& value) {
  std::optional<OdResBuf> found = valueOf(name);
  if (!found) return RTERROR;
  value = std::move(*found);
  return RTNORM;
}

int kyedSetVar(std::wstring_view name, const OdResBuf& value) {
  return isReadOnlyHeaderVariable(name) ? RTERROR : kyedSetVarEx(name, value);
}

int kyedSetVarEx(std::wstring_view name, const OdResBuf& value) {
  const ApplicationVariable* variable = findApplicationVariable(name);
  // The document passes a header variable's change on to the editor reactors.
  if (!variable) {
    // Without a working drawing there is nothing to set, and the answer is RTERROR.
    return workingDatabase() && workingDatabase()->setSysVar(name, value) == eOk ? RTNORM : RTERROR;
  }
  if (!store(*variable, value)) return RTERROR;
  // Reactors hear only of a value that has been stored, and get the name in the table's spelling.
  odedEditor().fireSysVarChanged(variable->form.name);
  return RTNORM;
}

bool kyedIsDrawingVariable(std::wstring_view name) {
  // Among the application variables, VIEWSIZE alone is marked as belonging to the drawing.
  if (const ApplicationVariable* variable = findApplicationVariable(name)) return variable->ofDrawing;
  return workingDatabase() && workingDatabase()->getSysVar(name);
}
