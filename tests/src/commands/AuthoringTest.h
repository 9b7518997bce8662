// A console with the block editor open on three lines, for the tests of the authoring commands.
#pragma once

#include "entities/actions/KyDbBlockActionEntity.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "support/ConsoleTest.h"

class AuthoringTest : public ConsoleTest {
 protected:
  AuthoringTest() {
    run(R"(-BEDIT Block
           LINE 0,0 10,0 ""
           LINE 0,20 10,20 ""
           LINE 0,40 10,40 "")");
  }

  // One parameter of each kind that drives actions, named after its kind.
  void addParameters() {
    run(R"(BPARAMETER _pOint _Name Point 1,1 2,2 1
           BPARAMETER _Linear _Name Linear 0,0 10,0 5,3 2
           BPARAMETER _Polar _Name Polar 0,0 6,8 "" 2
           BPARAMETER _Xy _Name XY 1,2 11,22 4
           BPARAMETER _Rotation _Name Rotation 3,4 5 30 "" 1
           BPARAMETER _Flip _Name Flip 5,0 5,10 "" 1
           BPARAMETER _looKup _Name Lookup 7,7 1)");
  }

  OdDbObjectIdArray ids(std::initializer_list<const char*> names) {
    OdDbObjectIdArray found;
    for (const char* name : names) found.push_back(id(name));
    return found;
  }

  OdDbObjectIdArray objectsOf(std::string_view action) {
    return open<KyDbBlockActionEntity>(action)->getActionObjectIds();
  }

  // The far corner of the block's first reference, once its last property has the value.
  OdGePoint3d cornerOfReferenceWith(double value) {
    runAsCommand(
        [&] { OdDbVariPartReference(id("INSERT#1")).getBlockProperties().back().setValue({value}); });
    OdGeExtents3d extents;
    open("INSERT#1")->getGeomExtents(extents);
    return extents.maxPoint();
  }

  // Joined by blanks.
  OdString connectionsOf(std::string_view name) {
    const auto action = open<KyDbBlockActionEntity>(name);
    OdArray<OdString> names;
    for (int index = 0; index < action->connectionCount(); ++index) {
      names.push_back(action->getConnections(index));
    }
    return join(names, L" ");
  }
};
