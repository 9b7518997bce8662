// What the tests of the block editor share.
#pragma once

#include "base/Text.h"
#include "bedit/CTzBeditData.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "support/ConsoleTest.h"

class EditorTest : public ConsoleTest {
 protected:
  bool editing() { return database().getBLOCKEDITOR(); }
  CTzBeditData& editor() { return *getBeditData(); }

  OdDbBlockTableRecordPtr block(std::wstring_view name, OdDb::OpenMode mode = OdDb::kForRead) {
    return database().findBlock(name).safeOpenObject<OdDbBlockTableRecord>(mode);
  }
  bool hasBlock(std::wstring_view name) { return !database().findBlock(name).isNull(); }
  OdDbObjectIdArray entitiesOf(std::wstring_view blockName) { return block(blockName)->entityIds(); }
  OdDbObjectIdArray modelSpace() { return entitiesOf(kModelSpaceName); }

  // The start points of those that are lines, which is how the tests tell lines apart.
  static OdGePoint3dArray starts(const OdDbObjectIdArray& ids, OdDb::Visibility visibility = OdDb::kVisible) {
    OdGePoint3dArray points;
    for (const OdDbObjectId id : ids) {
      const auto line = id.openObject<OdDbLine>();
      if (line && line->visibility() == visibility) points.push_back(line->startPoint());
    }
    return points;
  }

  // Makes a change for which the console has no command, as one undo step.
  void change(const std::function<void()>& body) {
    EXPECT_THAT(runAsCommand(body), testing::Not(testing::HasSubstr("error")));
  }

  // Adds a visibility parameter whose states hide nothing yet.
  void addVisibility(std::initializer_list<const wchar_t*> stateNames) {
    run("BPARAMETER _Visibility _Name Look -5,-5 1");
    change([&] {
      OdArray<KyVisState> states;
      for (const wchar_t* name : stateNames) states.push_back({name});
      visibility(OdDb::kForWrite)->setVisStates(states);
    });
  }
  OdSmartPtr<KyDbBlockVisibilityParameterEntity> visibility(OdDb::OpenMode mode = OdDb::kForRead) {
    return editor().visibilityParamId.safeOpenObject<KyDbBlockVisibilityParameterEntity>(mode);
  }

  // Block Door: a line, and a second one at 10,0 that follows the end of the parameter Width.
  void defineDoor() {
    run(R"(-BEDIT Door
           LINE 0,0 10,0 ""
           LINE 10,0 10,5 ""
           BPARAMETER _Linear _Label Width 0,0 10,0 5,3 1
           BACTION LINEARPARAMETERENTITY#1 _Move _Second LINE#2 "" 12,-4
           BCLOSE _Save)");
  }
  void setFirstProperty(std::string_view reference, double value) {
    change([&] {
      EXPECT_EQ(OdDbVariPartReference(id(reference)).getBlockProperties().at(0).setValue({value}), eOk);
    });
  }
  // The visible lines of the block that the reference shows.
  OdGePoint3dArray shownBy(OdDbObjectId referenceId) {
    const OdDbObjectId blockId = referenceId.safeOpenObject<OdDbBlockReference>()->blockTableRecord();
    return starts(blockId.safeOpenObject<OdDbBlockTableRecord>()->entityIds());
  }
};
