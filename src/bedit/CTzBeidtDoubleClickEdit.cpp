/*
 * Turns a double-click on an authoring element into a command. startEdit chooses the command from
 * the kind of element and its links, and finishEdit sends it off, so the name is kept between the
 * two calls.
 */
#include "bedit/CTzBeidtDoubleClickEdit.h"

#include <algorithm>

#include "base/Format.h"
#include "common/ElementClasses.h"
#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/parameters/KyDbBlockLookupParameterEntity.h"
#include "sdk/Editor.h"

namespace {

// An empty name means that a double-click does nothing, as finishEdit then sends no macro.
const wchar_t* commandFor(const KyDbBlockParameterEntity& parameter) {
  switch (parameter.kind()) {
    case ParameterKind::kVisibility:
      return L"BVSTATE";
    case ParameterKind::kAlignment:
    case ParameterKind::kBasePoint:
      return L"";
    default:
      return L"BACTION";
  }
}

bool isLookupParameter(OdDbObjectId id) {
  // An action may still list a parameter that has been erased, so liveness is tested first.
  return id.isLive() && id.isKindOf<KyDbBlockLookupParameterEntity>();
}

// A lookup action opens its table only with a live lookup parameter. Other actions need just a
// listed parameter, and isObjectAss then decides whether the option is added.
const wchar_t* commandFor(const KyDbBlockActionEntity& action) {
  const OdDbObjectIdArray parameters = action.getParameterIdArray();
  if (action.kind() == ActionKind::kLookup) {
    return std::any_of(parameters.begin(), parameters.end(), isLookupParameter) ? L"BLOOKUPTABLE"
                                                                                : L"BASSOCIATE";
  }
  if (parameters.empty()) return L"BASSOCIATE";
  return action.isObjectAss() ? L"BACTIONSET _m" : L"BACTIONSET";
}

}  // namespace

void CTzBeidtDoubleClickEdit::startEdit(OdDbEntity& entity) {
  if (const auto* parameter = dynamic_cast<const KyDbBlockParameterEntity*>(&entity)) {
    commandName_ = commandFor(*parameter);
  } else if (const auto* action = dynamic_cast<const KyDbBlockActionEntity*>(&entity)) {
    commandName_ = commandFor(*action);
  } else if (isGripEntity(&entity)) {
    commandName_ = L"PROPERTIES";
  }
}

void CTzBeidtDoubleClickEdit::finishEdit() {
  // Taking the name out also empties it, so a later call cannot run the same command again.
  const OdString command = std::exchange(commandName_, {});
  // The two ^C cancel a running command, and the underscore asks for the command's global name:
  // BVSTATE becomes ^C^C_BVSTATE.
  if (!command.empty()) kyedMenuMacro(formatText(L"^C^C_%s", command));
}

// The handler must outlive the registration, which detachDoubleClickEdit ends.
void attachDoubleClickEdit(CTzBeidtDoubleClickEdit& handler) {
  for (const ElementClass& element : elementClasses()) {
    element.desc()->addX(KyDbDoubleClickEdit::desc(), handler);
  }
}

void detachDoubleClickEdit() {
  for (const ElementClass& element : elementClasses()) element.desc()->delX(KyDbDoubleClickEdit::desc());
}
