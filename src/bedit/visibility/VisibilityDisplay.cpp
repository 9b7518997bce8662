/*
 * Turns the hidden list of a visibility state into the look of the entities, and opens the
 * visibility parameters for the commands and the host. Changes of state run through
 * `applyVisibilityState`, which lifts the old list and then treats the new one, entity by entity,
 * in `setEntityVisibleInState`. BVMODE is read anew on each such pass and decides between fading
 * and hiding. The lists themselves are only read here, so a caller that edits one must do so
 * before applying it.
 */
#include "bedit/visibility/VisibilityDisplay.h"

#include "bedit/CTzBeditData.h"
#include "bedit/CTzBeditStatusData.h"
#include "common/CTzResString.h"
#include "common/ElementClasses.h"
#include "common/OpenHelpers.h"
#include "entities/grips/KyDbBlockVisibilityGripEntity.h"
#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "sdk/SystemVariables.h"

namespace {

// The result refers into the parameter's own states, so it must not be held across a change to
// them. With three states, index 5 gives the list of state 0; with none, a shared empty list.
const OdDbObjectIdArray& hiddenIn(const KyDbBlockVisibilityParameterEntity& parameter, int state) {
  static const OdDbObjectIdArray kNone;
  const OdArray<KyVisState>& states = parameter.getVisStates();
  return states.empty() ? kNone : states[isIndexOf(states, state) ? state : 0].hiddenIds;
}

bool fadesHiddenObjects() { return readSysVar<std::int16_t>(L"BVMODE").value_or(0) != 0; }

// A faded entity is still visible to the database, and only the extra flag sets it apart. Shown is
// visible and not faded, hidden is invisible and not faded. Each property is written only when it
// differs, so an entity that already looks right is not modified.
void setAppearance(OdDbEntity& entity, Appearance appearance) {
  const OdDb::Visibility visibility = appearance == Appearance::kHidden ? OdDb::kInvisible : OdDb::kVisible;
  const bool faded = appearance == Appearance::kFaded;
  if (entity.visibility() != visibility) entity.setVisibility(visibility);
  if (entity.isFaded() != faded) kydbSetBvModeFaded(entity, faded);
}

}  // namespace

bool canBeHidden(OdDbObjectId id) {
  return !id.isKindOf<KyDbBlockVisibilityParameterEntity>() &&
         !id.isKindOf<KyDbBlockVisibilityGripEntity>() && !id.isKindOf<KyDbBlockBasepointParameterEntity>();
}

void setEntityVisibleInState(OdDbObjectId id, Appearance appearance, OdDb::ErasedObjects erased) {
  // An invalid id is turned away first, because the next line needs its database.
  if (!id.isValid() || !canBeHidden(id)) return;
  // Must be in force before the entity is opened, or the open for write would fail on a locked
  // layer.
  const OdDbLayerLockOverride unlocked(*id.database());
  const auto entity = id.openObject<OdDbEntity>(OdDb::kForWrite, erased);
  if (!entity || isGripEntity(entity.get())) return;

  setAppearance(*entity, appearance);
  // Grips were turned away above, so here they follow the parameter that owns them.
  if (const auto parameter = entity.as<KyDbBlockGripParameterEntity>()) {
    for (const OdDbObjectId gripId : parameter->getGripObjectIds()) {
      if (const auto grip = gripId.openObject<OdDbEntity>(OdDb::kForWrite)) setAppearance(*grip, appearance);
    }
  }
}

void liftVisibilityState(const KyDbBlockVisibilityParameterEntity& parameter, int state) {
  for (const OdDbObjectId id : hiddenIn(parameter, state)) setEntityVisibleInState(id, Appearance::kShown);
}

void applyVisibilityState(const KyDbBlockVisibilityParameterEntity& parameter, int oldState, int newState,
                          OdDb::ErasedObjects erased) {
  // Lifting has to come first. If the old state hides A and B and the new one B and C, B is shown
  // and then hidden again, and only A ends up visible. The other way round B would stay visible.
  if (oldState != newState) liftVisibilityState(parameter, oldState);
  const bool fade = fadesHiddenObjects();
  for (const OdDbObjectId id : hiddenIn(parameter, newState)) {
    setEntityVisibleInState(id, fade ? Appearance::kFaded : Appearance::kHidden, erased);
  }
}

void redrawHiddenObjectsAsBvmodeSays(const CTzBeditData& editor) {
  const bool fade = fadesHiddenObjects();
  const auto drawnUnderOtherMode = [fade](OdDbObjectId id) {
    const auto entity = id.openObject<OdDbEntity>(OdDb::kForRead, OdDb::kWithErased);
    if (!entity || isGripEntity(entity.get())) return false;
    // An object shown by hand is visible and not faded, which matches neither case, so it is left
    // alone. With BVMODE on, the plainly invisible ones are to be faded; with it off, the faded
    // ones are to be hidden.
    return fade ? entity->visibility() == OdDb::kInvisible && !entity->isFaded() : entity->isFaded();
  };
  for (const OdDbObjectId parameterId : editor.visibilityParams) {
    const auto parameter = parameterId.openObject<KyDbBlockVisibilityParameterEntity>();
    if (!parameter) continue;
    for (const OdDbObjectId id : hiddenIn(*parameter, parameter->getCurrentState())) {
      // The test opens the entity for read and lets go of it on return, before it is opened for
      // write. Entities that already look right are never opened for write.
      if (canBeHidden(id) && drawnUnderOtherMode(id)) {
        setEntityVisibleInState(id, fade ? Appearance::kFaded : Appearance::kHidden, OdDb::kWithErased);
      }
    }
  }
}

OdArray<VisibilityParameterPtr> openVisibilityParameters(bool report) {
  OdArray<VisibilityParameterPtr> parameters;
  if (const CTzBeditData* data = getBeditData()) {
    for (const OdDbObjectId id : data->visibilityParams) {
      // Ids that do not open are left out, so the result can be shorter than the editor's list and
      // holds no null pointers.
      if (auto parameter = checkVisibilityParameter(id, report)) parameters.push_back(std::move(parameter));
    }
  }
  return parameters;
}

VisibilityParameterPtr checkVisibilityParameter(OdDbObjectId id, bool report) {
  constexpr CTzResString kNoParameter{4342, L"\n** 不存在可见性参数。**"};
  auto parameter = id.openObject<KyDbBlockVisibilityParameterEntity>();
  if (!parameter && report) kyedPrompt(kNoParameter.load());
  return parameter;
}

VisibilityParameterPtr getVisibilityParameter(bool report) {
  const CTzBeditData* data = getBeditData();
  return data ? checkVisibilityParameter(data->visibilityParamId, report) : nullptr;
}

OdDbObjectId findVisibilityParameterInSpace(const OdDbDatabase& database) {
  for (const OdDbObjectId id : openModelSpace(&database)->entityIds()) {
    if (id.isKindOf<KyDbBlockVisibilityParameterEntity>()) return id;
  }
  return {};
}

bool acquireVisibilityStates(OdArray<OdString>& names, int& currentState) {
  // Reading the flag also clears it, so a second call answers false until the flag is set again.
  if (!std::exchange(beditStatus().visibilityListChanged, false)) return false;
  for (const auto& parameter : openVisibilityParameters()) {
    // Names are appended to what the caller passed in. With several parameters they follow one
    // another, and `currentState` is that of the last.
    for (const KyVisState& state : parameter->getVisStates()) names.push_back(state.name);
    currentState = parameter->getCurrentState();
  }
  return true;
}

bool setCurrentVisibilityState(int state) {
  bool switched = false;
  for (const auto& parameter : openVisibilityParameters()) {
    if (!isIndexOf(parameter->getVisStates(), state)) continue;
    const OdDbLayerLockOverride unlocked(*parameter->database());
    // Has to be read before the new state is set, since `applyVisibilityState` needs it to show
    // again what the old state hid.
    const int oldState = parameter->getCurrentState();
    throwIfFailed(parameter->upgradeOpen());
    parameter->setCurrentState(state);
    applyVisibilityState(*parameter, oldState, state);
    switched = true;
  }
  return switched;
}
