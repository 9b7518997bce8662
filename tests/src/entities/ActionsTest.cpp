/*
 * Exercises the object sets that block actions hold: how a set is staged and committed, when it is
 * refused because it would close a cycle, and how it follows objects that are erased, restored or
 * undone. The fixture opens a block with two lines in the editor, and the tests add actions and
 * parameters beside them. Results are read back from the action, from the parameter's list of
 * actions and from the editor's action maps, which have to agree. Later tests turn to lookup
 * tables, base points and indices out of range.
 */
#include "bedit/CTzBeditData.h"
#include "common/OpenHelpers.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockMoveActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/actions/KyDbBlockRotateActionEntity.h"
#include "entities/parameters/KyDbBlockLookupParameterEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "support/ConsoleTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lookup = KyDbBlockLookupActionEntity;
using Move = KyDbBlockMoveActionEntity;
using PolarStretch = KyDbBlockPolarStretchActionEntity;

class Actions : public ConsoleTest {
 protected:
  Actions() {
    // The editor has to be open first, because several tests read its tables through getBeditData.
    // The three points of LINE give two segments, LINE#1 and LINE#2.
    run("-BEDIT B\nLINE 0,0 1,0 1,1 \"\"");
    first = id("LINE#1");
    second = id("LINE#2");
  }

  // Hands back the object rather than its id, so that a test can go on changing it once it is in
  // the drawing.
  template <class Element>
  OdSmartPtr<Element> add() {
    const auto element = Element::createObject();
    openModelSpace(&database(), OdDb::kForWrite)->appendOdDbEntity(*element);
    return element;
  }

  // Stages the set and then commits it. The result is false when the commit is refused; with force
  // even a set that closes a cycle is taken.
  static bool give(KyDbBlockActionEntity& action, OdDbObjectIdArray objects, bool force = false) {
    action.setActionObjectIds(std::move(objects));
    return action.updateObjectIds(force);
  }

  // Reads the link from the parameter's side, to check that it agrees with what the action holds.
  static OdDbObjectIdArray actionsOf(OdDbObjectId parameter) {
    return parameter.safeOpenObject<KyDbBlockGripParameterEntity>()->getActionObjIds();
  }

  OdDbObjectId first, second;
};

TEST_F(Actions, ACycleThroughAChainingParameterIsRefusedAndNothingStaysPending) {
  const auto parameter = add<KyDbBlockPointParameterEntity>();
  const auto a = add<Move>(), b = add<Move>();
  b->setParameterId(*parameter);
  ASSERT_TRUE(give(*b, {a->objectId()}));
  ASSERT_TRUE(give(*a, {first}));

  // With chaining on, a change of the parameter sets off b, and b acts on a. Giving the parameter
  // to a would therefore close the loop a, parameter, b, a.
  parameter->setChainActions(true);
  EXPECT_FALSE(give(*a, {parameter->objectId()}));
  // The refused set must not linger as staged: a keeps the object it had before and does not count
  // as containing itself.
  EXPECT_THAT(a->getActionObjectIds(), ElementsAre(first));
  EXPECT_FALSE(a->isContainSelf());
  // Without chaining the parameter leads no further, so the very same set is accepted.
  parameter->setChainActions(false);
  EXPECT_TRUE(give(*a, {parameter->objectId()}));
}

TEST_F(Actions, TheSearchEndsInACycleThatIsThereAlready) {
  const auto a = add<Move>(), b = add<Move>(), outsider = add<Move>();
  // Force is needed to build the loop a, b, a, which an ordinary commit would refuse.
  give(*a, {b->objectId()}, true);
  give(*b, {a->objectId()}, true);
  // Nothing acts on the outsider, so its set closes no new cycle. A search that kept following a
  // to b and back to a would not return.
  EXPECT_TRUE(give(*outsider, {a->objectId()}));
  EXPECT_TRUE(a->isContainSelf());
}

TEST_F(Actions, AnErasedObjectLeavesItsSetsAndComesBackOnce) {
  const auto action = add<PolarStretch>();
  const OdDbObjectId element = add<KyDbBlockPointParameterEntity>()->objectId();
  action->setRotateObjectIds({first, second});
  // An object belongs to one of the two sets at most. Giving first to the stretch set takes it out
  // of the rotate set, which leaves second there.
  give(*action, {first, element});
  EXPECT_THAT(action->getRotateObjectIds(), ElementsAre(second));

  // The first round erases one member of each set and the second brings them back, which is why
  // the objects are opened with kWithErased. ElementsAre-like equality also catches an object that
  // returns twice.
  for (const bool erasing : {true, false}) {
    for (const OdDbObjectId object : {element, second}) {
      object.safeOpenObject(OdDb::kForWrite, OdDb::kWithErased)->erase(erasing);
    }
    // A commit with nothing staged must bring nothing back.
    action->updateObjectIds(false);
    // After erasing, the sets are {first} and empty; after restoring, {first, element} and
    // {second}, in their former order.
    EXPECT_EQ(action->getActionObjectIds(),
              erasing ? OdDbObjectIdArray{first} : (OdDbObjectIdArray{first, element}));
    EXPECT_EQ(action->getRotateObjectIds(), erasing ? OdDbObjectIdArray() : OdDbObjectIdArray{second});
  }
}

TEST_F(Actions, AnErasedObjectIsNotSavedAndUndoPutsItBackInItsPlace) {
  const OdDbObjectId actionId = add<Move>()->objectId();
  give(*actionId.safeOpenObject<Move>(OdDb::kForWrite), {first, second});
  run("ERASE LINE#1 \"\"\nBSAVE");
  EXPECT_THAT(open<Move>("MOVEACTIONENTITY#1")->getActionObjectIds(), ElementsAre(id("LINE#1")));

  // One U takes back BSAVE and the other ERASE. Order matters in the check that follows: first has
  // to return ahead of second instead of being appended.
  run("U\nU");
  EXPECT_THAT(actionId.safeOpenObject<Move>()->getActionObjectIds(), ElementsAre(first, second));
  EXPECT_TRUE(getBeditData()->actionMaps.hasAction(first, actionId));
}

TEST_F(Actions, UndoRestoresBothSetsOfAPolarStretchAndTheEditorsTables) {
  const OdDbObjectId actionId = add<PolarStretch>()->objectId();
  // Each call is a command of its own, so a single U takes back the second assignment and leaves
  // the first. The rotate set is handed over before give commits.
  const auto assign = [&](OdDbObjectId stretched, OdDbObjectId rotated) {
    runAsCommand([&] {
      const auto action = actionId.safeOpenObject<PolarStretch>(OdDb::kForWrite);
      action->setRotateObjectIds({rotated});
      give(*action, {stretched});
    });
  };
  assign(first, second);
  assign(second, first);
  run("U");

  EXPECT_THAT(actionId.safeOpenObject<PolarStretch>()->getActionObjectIds(), ElementsAre(first));
  EXPECT_THAT(actionId.safeOpenObject<PolarStretch>()->getRotateObjectIds(), ElementsAre(second));
  const CTzBeditActionMaps& maps = getBeditData()->actionMaps;
  EXPECT_TRUE(maps.hasAction(first, actionId) && maps.hasRotateAction(second, actionId));
  // The entries of the undone assignment must be gone as well; finding the old ones back would not
  // show that.
  EXPECT_FALSE(maps.hasAction(second, actionId) || maps.hasRotateAction(first, actionId));
}

TEST_F(Actions, SingleObjectsJoinAndLeaveTheSetsAndTheEditorsTables) {
  const auto action = add<PolarStretch>();
  // These calls need no updateObjectIds. Adding first to the action set moves it out of the rotate
  // set, and adding it a second time changes nothing.
  action->addRotateObject(first);
  action->addRotateObject(second);
  for (int twice = 0; twice < 2; ++twice) action->addActionObject(first);
  EXPECT_THAT(action->getActionObjectIds(), ElementsAre(first));
  EXPECT_THAT(action->getRotateObjectIds(), ElementsAre(second));
  EXPECT_TRUE(getBeditData()->actionMaps.hasAction(first, action->objectId()));

  action->removeActionObject(first);
  action->removeRotateObject(second);
  // Both sets are empty by now, so the action no longer counts as having objects.
  EXPECT_FALSE(action->isObjectAss());
  EXPECT_FALSE(getBeditData()->actionMaps.hasRotateAction(second, action->objectId()));
}

TEST_F(Actions, ActionsGivenTheSameObjectsChangeTheirSetsApart) {
  const auto a = add<Move>(), b = add<Move>();
  ASSERT_TRUE(give(*a, {first, second}) && give(*b, {first, second}));
  // Equal sets share one list, as the next test shows, so the removal has to give a a list of its
  // own or b would lose first too.
  a->removeActionObject(first);
  EXPECT_THAT(a->getActionObjectIds(), ElementsAre(second));
  EXPECT_THAT(b->getActionObjectIds(), ElementsAre(first, second));
  EXPECT_TRUE(getBeditData()->actionMaps.hasAction(first, b->objectId()));
}

// Whatever was committed in between, so that the many actions of a large block hold one list.
TEST_F(Actions, ActionsGivenEqualSetsShareOneList) {
  const auto a = add<Move>(), b = add<Move>(), c = add<Move>();
  // The repeated first in c's set is dropped, which makes the set equal to a's. The different set
  // of b is committed in between, so remembering just the latest list would not be enough.
  ASSERT_TRUE(give(*a, {first, second}) && give(*b, {second}) && give(*c, {first, second, first}));
  EXPECT_TRUE(c->getCommittedObjectIds().sharesStorageWith(a->getCommittedObjectIds()));
  EXPECT_FALSE(b->getCommittedObjectIds().sharesStorageWith(a->getCommittedObjectIds()));
}

TEST_F(Actions, ErasingALookupActionFreesEveryParameterThatListsIt) {
  const OdDbObjectId input = add<KyDbBlockPointParameterEntity>()->objectId();
  const OdDbObjectId left = add<KyDbBlockLookupParameterEntity>()->objectId();
  const OdDbObjectId right = add<KyDbBlockLookupParameterEntity>()->objectId();
  // A parameter lists the action when its column is a lookup column. The input column merely feeds
  // the table, so input has an empty list even after the undo.
  add<Lookup>()->setColumnInfo({{.parameterId = input},
                                {.isLookup = true, .parameterId = left},
                                {.isLookup = true, .parameterId = right}});
  const OdDbObjectId action = id("LOOKUPACTIONENTITY#1");

  run("ERASE LOOKUPACTIONENTITY#1 \"\"");
  for (const OdDbObjectId parameter : {left, right}) EXPECT_THAT(actionsOf(parameter), IsEmpty());
  run("U");
  for (const OdDbObjectId parameter : {left, right}) EXPECT_THAT(actionsOf(parameter), ElementsAre(action));
  EXPECT_THAT(actionsOf(input), IsEmpty());
}

TEST_F(Actions, ALookupTableGrowsByColumnsAndHidesThoseOfErasedParameters) {
  const auto action = add<Lookup>();
  const auto erased = add<KyDbBlockLookupParameterEntity>();
  action->setParameterId(*erased);
  // Setting the same parameter again adds no column, so the table has two columns after the next
  // call.
  action->setParameterId(*erased);
  action->setParameterId(*add<KyDbBlockLookupParameterEntity>());
  // Values run row by row, and missing cells are empty: a, b in the first row and c, "" in the
  // second. A third column then puts an empty cell at the end of each row.
  action->setValue(2, {L"a", L"b", L"c"});
  action->setParameterId(*add<KyDbBlockLookupParameterEntity>());
  EXPECT_THAT(action->getValue(), ElementsAre(L"a", L"b", L"", L"c", L"", L""));

  erased->erase();
  // The first column, a and c, is hidden while its parameter is erased, and comes back with it.
  EXPECT_THAT(action->getValue(), ElementsAre(L"b", L"", L"", L""));
  erased->erase(false);
  EXPECT_EQ(action->numberOfColumns(), 3);
}

TEST_F(Actions, AFiledLookupTableMayLackCellsButNotClaimAnAbsurdSize) {
  // Files a table that claims the given size but holds one value, then reads it into a new action
  // and returns the status of that reading.
  const auto readBack = [](int rows, int columns) {
    const auto action = Lookup::createObject();
    action->setColumnInfo(OdArray<Lookup::ColumnInfo>(columns));
    action->setValue(rows, {L"a"});
    OdDbDwgFiler filer(OdDbDwgFiler::kFileFiler);
    action->dwgOutFields(filer);
    return Lookup::createObject()->dwgInFields(filer);
  };
  EXPECT_EQ(readBack(3, 2), eOk);
  EXPECT_NE(readBack(-1, 2), eOk);
  // With no columns the number of cells is 0, so the row count has to be checked by itself. In the
  // next case the product matters: 9000 times 9000 is 81 million cells.
  EXPECT_NE(readBack(2'000'000'000, 0), eOk);
  EXPECT_NE(readBack(9000, 9000), eOk);
}

TEST_F(Actions, AnIndependentBaseStartsOnTheParameterAndIsAGrip) {
  const auto parameter = add<KyDbBlockPointParameterEntity>();
  parameter->setPosition({3, 4});
  const auto action = add<KyDbBlockRotateActionEntity>();
  action->setParameterId(*parameter);
  // Index 1 is the base, which is no grip yet, so this drag has no effect on where the base
  // starts.
  action->moveGripPointsAt({1}, {9, 9});
  action->setBaseType(KyDbBlockActionEntity::BaseType::kIndependent);
  // The base started on the parameter at (3, 4) and moves to (4, 4). Setting the same type again
  // must not put it back.
  action->moveGripPointsAt({0, 1}, {1, 0});
  action->setBaseType(KyDbBlockActionEntity::BaseType::kIndependent);

  OdGePoint3dArray grips;
  action->getGripPoints(grips);
  EXPECT_THAT(grips, ElementsAre(IsPoint(1, 0), IsPoint(4, 4)));
}

TEST_F(Actions, IndicesOutsideTheActionAreHarmless) {
  const auto action = add<PolarStretch>();
  action->setStretchFrame({{1, 2}, {3, 4}});
  // Index 2 is the second frame point and 3 lies past the end. The call reports the bad index yet
  // still moves the good one from (3, 4) to (4, 5).
  EXPECT_EQ(action->moveGripPointsAt({2, 3}, {1, 1}), eInvalidInput);
  EXPECT_THAT(action->getStretchFrame(), ElementsAre(IsPoint(1, 2), IsPoint(4, 5)));
  // Index 6 is out of range, so the name is dropped, and reading there gives an empty string.
  action->setConnections(L"Beyond", 6);
  EXPECT_EQ(action->getConnections(6), L"");
  EXPECT_EQ(action->getConnections(-1), L"");
}

}  // namespace
