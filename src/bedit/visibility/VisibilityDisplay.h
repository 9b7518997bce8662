// Showing the edited block as it looks in a visibility state, and the host's list of the states.
#pragma once

#include "kit/db/OdDbObjectId.h"

class CTzBeditData;
class KyDbBlockVisibilityParameterEntity;
using VisibilityParameterPtr = OdSmartPtr<KyDbBlockVisibilityParameterEntity>;

enum class Appearance { kShown, kFaded, kHidden };

// False for what every state shows: the visibility parameter, its grip and the base-point parameter.
bool canBeHidden(OdDbObjectId id);

// A grip is never treated on its own, only with its parameter. Layer locks do not bind.
void setEntityVisibleInState(OdDbObjectId id, Appearance appearance,
                             OdDb::ErasedObjects erased = OdDb::kSkipErased);

// For both, an index outside the list stands for the first state.
// Shows the objects that the state hides.
void liftVisibilityState(const KyDbBlockVisibilityParameterEntity& parameter, int state);
// Lifts the old state, if it is another, and hides the objects of the new one, or fades them under BVMODE.
// The parameter's current state is left as it is.
void applyVisibilityState(const KyDbBlockVisibilityParameterEntity& parameter, int oldState, int newState,
                          OdDb::ErasedObjects erased = OdDb::kSkipErased);

// Undo and redo bring hidden objects back as they were drawn then, which BVMODE, a setting, need not follow.
// Of those that the current states of the editor's visibility parameters hide, erased ones included, the
// ones drawn as the other BVMODE draws them are drawn as it says now. What the user showed by hand stays.
void redrawHiddenObjectsAsBvmodeSays(const CTzBeditData& editor);

// The live visibility parameters of the current document's editor, open for read. The others are reported on
// request.
OdArray<VisibilityParameterPtr> openVisibilityParameters(bool report = false);
// Open for read; null when it is no live visibility parameter, which the user is told on request.
VisibilityParameterPtr checkVisibilityParameter(OdDbObjectId id, bool report);
// The same for the editor's own. Without an editor state it is null, and nothing is reported.
VisibilityParameterPtr getVisibilityParameter(bool report);
// The first in model space, whether or not the editor knows it; null when there is none.
OdDbObjectId findVisibilityParameterInSpace(const OdDbDatabase& database);

// The host's callbacks. The first answers false, and fills nothing, until the states may have changed.
bool acquireVisibilityStates(OdArray<OdString>& names, int& currentState);
bool setCurrentVisibilityState(int state);
