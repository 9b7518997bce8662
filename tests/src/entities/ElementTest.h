// An open block editor in which tests make elements directly, one undo step at a time. A glyph unit is 1 and
// the parameters' size is 1.
#pragma once

#include <functional>

#include "common/OpenHelpers.h"
#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"
#include "kit/db/OdDbUndoLog.h"
#include "support/ConsoleTest.h"

class ElementTest : public ConsoleTest {
 protected:
  using Element = KyDbBlockElementEntity;
  using Parameter = KyDbBlockGripParameterEntity;
  using Grip = KyDbBlockGripEntity;
  using Action = KyDbBlockActionEntity;
  using Alignment = KyDbBlockAlignmentParameterEntity;
  using Basepoint = KyDbBlockBasepointParameterEntity;
  using Flip = KyDbBlockFlipParameterEntity;
  using Linear = KyDbBlockLinearParameterEntity;
  using Lookup = KyDbBlockLookupParameterEntity;
  using Point = KyDbBlockPointParameterEntity;
  using Polar = KyDbBlockPolarParameterEntity;
  using Rotation = KyDbBlockRotationParameterEntity;
  using Visibility = KyDbBlockVisibilityParameterEntity;
  using XY = KyDbBlockXYParameterEntity;

  ElementTest();

  template <class T = Parameter>
  static OdSmartPtr<T> read(OdDbObjectId id) {
    return id.safeOpenObject<T>();
  }

  // One undo step.
  void step(const std::function<void()>& body);
  template <class T = Parameter, class Change>
  void change(OdDbObjectId id, Change body) {
    step([&] { body(*id.safeOpenObject<T>(OdDb::kForWrite)); });
  }
  void setErased(OdDbObjectId id, bool erased);

  // A parameter or an action of that class with its default names; a parameter gets all its grips.
  OdDbObjectId add(const OdRxClass* rxClass);
  template <class T>
  OdDbObjectId add() {
    return add(T::desc());
  }
  // An action that the parameter drives, on the fixture's line. A move or a stretch follows the end point.
  OdDbObjectId addAction(std::wstring_view className, OdDbObjectId parameterId);

  OdDbObjectId line_;
};
