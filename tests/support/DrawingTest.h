// The fixture for tests of the kit alone: a new working drawing, without a host or the module.
#pragma once

#include <gmock/gmock.h>

#include "kit/Kit.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"
#include "support/Matchers.h"

class DrawingTest : public testing::Test {
 protected:
  DrawingTest() { oddbHostApplicationServices().setWorkingDatabase(&drawing); }
  ~DrawingTest() override { oddbHostApplicationServices().setWorkingDatabase(nullptr); }

  // Makes an entity in a block, and leaves it open for write.
  template <class T, class... Arguments>
  OdSmartPtr<T> addTo(OdDbObjectId blockId, const Arguments&... arguments) {
    auto entity = makeObject<T>(arguments...);
    blockId.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)->appendOdDbEntity(*entity);
    return entity;
  }

  Kit kit;
  OdDbDatabase drawing;
  const OdDbObjectId modelSpace = drawing.getModelSpaceId();
};
