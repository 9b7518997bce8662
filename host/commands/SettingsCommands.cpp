// The commands for system variables, layers and the host's own switch.
#include <span>
#include <utility>

#include "Host.h"
#include "commands/Questions.h"
#include "kit/db/SymbolTables.h"
#include "sdk/Editor.h"
#include "sdk/SystemVariables.h"

namespace host {
namespace {

// Readers of DXF refuse a file with such a layer.
constexpr std::wstring_view kNotInLayerNames = L"<>/\\\":;?*|=`";

struct Variable {
  OdString name;
  OdResBuf value;
};

Variable askVariable() {
  Variable variable{toUpper(askName(L"Variable name"))};
  if (kyedGetVar(variable.name, variable.value) != RTNORM) {
    fail(formatText(L"unknown system variable \"%s\"", variable.name));
  }
  return variable;
}

struct ValueText {
  OdString operator()(std::int32_t number) const { return formatText(L"%d", number); }
  OdString operator()(double number) const { return rawText(number); }
  OdString operator()(const OdString& text) const { return text; }
  OdString operator()(const OdGePoint3d& p) const {
    return join({rawText(p.x), rawText(p.y), rawText(p.z)}, L",");
  }
  OdString operator()(OdDbObjectId id) const {
    const auto record = id.openObject<OdDbSymbolTableRecord>();
    return record ? record->getName() : OdString();
  }
};

// The text as a value of the type that the variable has; nothing when it is none.
std::optional<OdResBuf> parseValue(const OdString& text, const OdResBuf& current) {
  if (current.getIf<OdString>()) return OdResBuf::ofString(text);
  if (current.getIf<double>()) {
    if (const auto number = parseDouble(text)) return OdResBuf::ofReal(*number);
  } else if (current.getIf<OdGePoint3d>()) {
    if (const auto point = parsePoint(text)) return OdResBuf::ofPoint(*point);
  } else if (const OdDbObjectId* recordId = current.getIf<OdDbObjectId>()) {
    const auto table = recordId->ownerId().openObject<OdDbSymbolTable>();
    if (table && table->has(text)) return OdResBuf::ofId(table->getAt(text));
  } else if (const auto number = parseInteger(text); number && std::in_range<std::int16_t>(*number)) {
    return OdResBuf::ofShort(static_cast<int>(*number));
  }
  return std::nullopt;
}

// What a variable of that form takes, as the end of a refusal; empty for a text, which any will do for.
OdString takenValues(const HeaderVariable& form) {
  const OdResBuf& type = form.initial;
  if (type.getIf<std::int16_t>()) {
    const int minimum = static_cast<int>(form.minimum), maximum = static_cast<int>(form.maximum);
    if (form.only.empty() && maximum - minimum > 1) {
      return formatText(L"a whole number from %d to %d", minimum, maximum);
    }
    const int ends[] = {minimum, maximum};
    OdArray<OdString> values;
    for (const int value : form.only.empty() ? std::span<const int>(ends) : form.only) {
      values.push_back(formatText(L"%d", value));
    }
    const OdString last = values.back();
    values.pop_back();
    return values.empty() ? last : join(values, L", ") + L" or " + last;
  }
  if (type.getIf<double>()) {
    return std::isfinite(form.maximum)
               ? formatText(L"a number from %s to %s", rawText(form.minimum), rawText(form.maximum))
               : formatText(L"a number from %s up", rawText(form.minimum));
  }
  if (type.getIf<OdGePoint3d>()) return L"a point";
  // CLAYER is the one variable that names a record.
  if (type.getIf<OdDbObjectId>()) return L"the name of a layer";
  return {};
}

[[noreturn]] void refuseValue(const OdString& name, const OdString& text) {
  const std::optional<SysVarForm> variable = kyedSysVarForm(name);
  if (variable && variable->readOnly) fail(formatText(L"%s cannot be set: it can only be read", name));
  const OdString taken = variable ? takenValues(variable->form) : OdString();
  fail(taken.empty() ? formatText(L"%s cannot be set to \"%s\"", name, text)
                     : formatText(L"%s cannot be set to \"%s\": it takes %s", name, text, taken));
}

void getVariable(Host& host) {
  const auto [name, value] = askVariable();
  host.console().printLine(name + L" = " + std::visit(ValueText(), value.value));
}

// Of a setting that the drawing does not keep, it is no undo step.
void setVariable(Host&) {
  const auto [name, current] = askVariable();
  if (!kyedIsDrawingVariable(name)) kyedLeaveNoUndoStep();
  const OdString text = askText(L"New value");
  const std::optional<OdResBuf> value = parseValue(text, current);
  if (!value || kyedSetVar(name, *value) != RTNORM) refuseValue(name, text);
}

OdDbObjectId findOrAddLayer(const OdDbDatabase& database, const OdString& name) {
  const auto layers = database.getLayerTableId().safeOpenObject<OdDbSymbolTable>(OdDb::kForWrite);
  if (layers->has(name)) return layers->getAt(name);
  if (name.find_first_of(kNotInLayerNames) != name.npos) {
    fail(formatText(L"a layer's name cannot hold any of %s", kNotInLayerNames));
  }
  const auto layer = makeObject<OdDbLayerTableRecord>();
  layer->setName(name);
  return layers->add(*layer);
}

struct LayerSwitch {
  std::wstring_view keyword;
  void (OdDbLayerTableRecord::*set)(bool);
  bool value;
};

constexpr LayerSwitch kLayerSwitches[] = {
    {L"Lock", &OdDbLayerTableRecord::setIsLocked, true},
    {L"Unlock", &OdDbLayerTableRecord::setIsLocked, false},
    {L"ON", &OdDbLayerTableRecord::setIsOff, false},
    {L"OFf", &OdDbLayerTableRecord::setIsOff, true},
    {L"Freeze", &OdDbLayerTableRecord::setIsFrozen, true},
    {L"Thaw", &OdDbLayerTableRecord::setIsFrozen, false},
};

void layer(Host& host) {
  const OdString name = askName(L"Layer name");
  const OdString option = askKeyword(L"Option", L"Current Lock Unlock ON OFf Freeze Thaw");
  const OdDbObjectId layerId = findOrAddLayer(host.database(), name);
  const auto* change = findBy(kLayerSwitches, &LayerSwitch::keyword, option);
  if (!change) return host.database().setCLAYER(layerId);
  std::invoke(change->set, *layerId.safeOpenObject<OdDbLayerTableRecord>(OdDb::kForWrite), change->value);
}

void dialogs(Host& host) { host.setAllowsDialogs(askKeyword(L"Dialogs", L"ON OFf") == L"ON"); }

constexpr HostCommand kCommands[] = {
    {L"GETVAR", L"name", L"prints a system variable", getVariable, CommandKind::kKeepsSelection,
     UndoStep::kNone},
    {L"SETVAR", L"name value", L"sets a system variable", setVariable, CommandKind::kKeepsSelection},
    {L"LAYER", L"name option", L"_Current, _Lock, _Unlock, _On, _Off, _Freeze or _Thaw; adds a new layer",
     layer},
    {L"DIALOGS", L"_On|_Off", L"allows or forbids dialogs", dialogs, CommandKind::kKeepsSelection,
     UndoStep::kNone},
};

}  // namespace

CommandTable settingsCommands() { return kCommands; }

}  // namespace host
