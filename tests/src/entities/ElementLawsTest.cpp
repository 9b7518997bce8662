// What holds for every class of element, and the links between elements.
#include <set>

#include "base/Text.h"
#include "bedit/CTzBeditData.h"
#include "common/ElementClasses.h"
#include "entities/grips/DirectedGripEntity.h"
#include "src/entities/ElementTest.h"
#include "support/RecordingWorldDraw.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Comparing these bytes covers every field that is filed without naming one. The filer type
// decides what is written: the undo form includes the links, the file form is what a drawing
// stores.
std::string fieldsOf(const OdDbObject& object, OdDbDwgFiler::FilerType type) {
  OdDbDwgFiler filer(type);
  object.dwgOutFields(filer);
  return filer.bytes();
}

// A block with elements of all classes, linked, and with no field at its default.
class ElementLawsTest : public ElementTest {
 protected:
  ElementLawsTest() {
    const OdDbObjectId linear = add<Linear>(), polar = add<Polar>(), xy = add<XY>();
    addAction(L"Move", add<Point>());
    addAction(L"Stretch", linear);
    addAction(L"Scale", linear);
    addAction(L"PolarStretch", polar);
    addAction(L"Array", xy);
    addAction(L"Rotate", add<Rotation>());
    addAction(L"Flip", add<Flip>());
    addAction(L"Lookup", add<Lookup>());
    add<Alignment>();
    add<Visibility>();
    add<Basepoint>();
    // The links are made first, so the changes run through elements that already follow one
    // another.
    for (const OdDbObjectId id : elements()) change<Element>(id, vary);
  }

  // Adds to what is there instead of setting fixed values: the name gets one more mark, the
  // placement turns and shifts further, and the flag flips. A second call therefore changes the
  // element again, which the undo tests rely on after the constructor has varied it once.
  static void vary(Element& element) {
    element.transformBy(OdGeMatrix3d::translation({3, 4}) * OdGeMatrix3d::rotation(0.5, {}));
    element.setName(element.getName() + L"'");
    if (auto* parameter = dynamic_cast<KyDbBlockPropParameterEntity*>(&element)) {
      parameter->setDescription(parameter->getDescription() + L"text");
      parameter->setShowProperties(!parameter->isShowProperties());
      for (const Quantity quantity : parameter->quantities()) {
        // Replaces the whole value set at once, so that kind, increment, limits and list all
        // differ from an empty one.
        parameter->valueSet(quantity).restore({ValSetType::kList, 0.25, 0.5, true, 6, {3, 1, 2}});
      }
    }
  }

  // Model space may hold ordinary entities too, and these are filtered out by class. The list is a
  // copy, so a caller can create or erase elements while going through it.
  OdDbObjectIdArray elements() {
    OdDbObjectIdArray ids = openModelSpace(&database())->entityIds();
    std::erase_if(ids, [](OdDbObjectId id) { return !isElementClass(id.objectClass()); });
    return ids;
  }

  // Every live element with all that undo restores, links included.
  std::map<OdDbObjectId, std::string> state() {
    // Keyed by id, so two states also differ when an element was added or removed.
    std::map<OdDbObjectId, std::string> all;
    for (const OdDbObjectId id : elements()) all[id] = fieldsOf(*read<Element>(id), OdDbDwgFiler::kUndoFiler);
    return all;
  }

  // Checks each link from both ends: a grip sits in the slot of its parameter that its serial
  // names, and an action and its parameters list each other. Elements without links pass.
  void expectTwoSidedLinks() {
    for (const OdDbObjectId id : elements()) {
      // openObject gives null for an element of another class, so each block below picks its own
      // kind. A grip without a parameter is allowed.
      if (const auto grip = id.openObject<Grip>(); grip && !grip->getParameterId().isNull()) {
        ASSERT_TRUE(grip->getParameterEntity());
        EXPECT_EQ(grip->getParameterEntity()->getGripObjectId(grip->getSerialInParam()), id);
        // The base is where the parameter puts the grip, and must match even for a grip dragged
        // away from it.
        EXPECT_THAT(grip->getBase(),
                    IsNear(grip->getParameterEntity()->getGripPosition(grip->getSerialInParam())));
      }
      if (const auto action = id.openObject<Action>()) {
        for (const OdDbObjectId parameterId : action->getParameterIdArray()) {
          EXPECT_TRUE(contains(read(parameterId)->getActionObjIds(), id));
        }
      }
      if (const auto parameter = id.openObject<Parameter>()) {
        for (const OdDbObjectId gripId : parameter->getGripObjectIds()) {
          // A slot can be empty when a later grip has come back without an earlier one.
          if (gripId.isNull()) continue;
          EXPECT_EQ(read<Grip>(gripId)->getParameterId(), id);
        }
        for (const OdDbObjectId actionId : parameter->getActionObjIds()) {
          EXPECT_TRUE(contains(read<Action>(actionId)->getParameterIdArray(), id));
        }
      }
    }
  }

  // The step changes something, and undo and redo go back and forth exactly. It ends undone.
  void expectUndoable(const std::function<void()>& oneStep) {
    const auto before = state();
    oneStep();
    const auto after = state();
    // A step that changes nothing would make the comparisons below pass without testing anything.
    ASSERT_TRUE(after != before);
    expectTwoSidedLinks();
    // The second round shows that a redo leaves behind what the next undo needs.
    for (int round = 0; round < 2; ++round) {
      database().undoLog().undo();
      ASSERT_TRUE(state() == before) << "undo " << round;
      database().undoLog().redo();
      ASSERT_TRUE(state() == after) << "redo " << round;
    }
    // Leaves the block as it was found, so that the next element starts from the same state.
    database().undoLog().undo();
  }

  // Runs the check on each element present at the start, since the list is taken once. Elements
  // that a check creates are not visited.
  void forEveryElement(const std::function<void(OdDbObjectId)>& check) {
    std::set<const OdRxClass*> seen;
    for (const OdDbObjectId id : elements()) {
      SCOPED_TRACE(toUtf8(id.objectClass()->name()));
      seen.insert(id.objectClass());
      check(id);
    }
    // Proves that the block really held every class. The fixed number below makes a new class fail
    // here until the constructor provides one.
    EXPECT_EQ(seen.size(), elementClasses().size());
    EXPECT_EQ(elementClasses().size(), 26u);
  }
};

TEST_F(ElementLawsTest, ReadsBackWhatItFilesAndRefusesEveryShorterRecord) {
  forEveryElement([&](OdDbObjectId id) {
    const std::string bytes = fieldsOf(*read<Element>(id), OdDbDwgFiler::kFileFiler);
    const auto copy = id.objectClass()->create().as<Element>();
    OdDbDwgFiler whole(OdDbDwgFiler::kFileFiler, bytes);
    EXPECT_EQ(copy->dwgInFields(whole), eOk);
    // Reading has to consume exactly what writing produced; bytes left over would shift whatever
    // came next.
    EXPECT_TRUE(whole.atEnd());
    // An action takes its objects over only when told to.
    if (const auto action = copy.as<Action>()) action->updateObjectIds(true);
    EXPECT_TRUE(fieldsOf(*copy, OdDbDwgFiler::kFileFiler) == bytes);

    // Tries every proper prefix, from no bytes up to one short of the whole. Each must be reported
    // as an error and not read as an element with defaults.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      OdDbDwgFiler cut(OdDbDwgFiler::kFileFiler, bytes.substr(0, size));
      ASSERT_NE(copy->dwgInFields(cut), eOk) << size;
    }
  });
}

TEST_F(ElementLawsTest, ChangesAreUndoneAndRedone) {
  // The comparison covers the whole block, so changes passed on to grips and other linked elements
  // have to be undone in the same step.
  forEveryElement([&](OdDbObjectId id) { expectUndoable([&] { change<Element>(id, vary); }); });
}

TEST_F(ElementLawsTest, ErasingIsUndoneAndRedone) {
  forEveryElement([&](OdDbObjectId id) { expectUndoable([&] { setErased(id, true); }); });
}

TEST_F(ElementLawsTest, UnerasingRestoresTheLinks) {
  forEveryElement([&](OdDbObjectId id) {
    // Erasing and restoring are two steps here, unlike an undo, so the elements have to rebuild
    // their links themselves.
    const auto before = state();
    setErased(id, true);
    setErased(id, false);
    // What a grip took with it stays erased.
    if (!id.openObject<Grip>()) {
      EXPECT_TRUE(state() == before);
    }
    // Erasing the grip of an alignment erases the parameter as well, and restoring the grip does
    // not bring that back, so its link has just one live end.
    if (id.objectClass()->name() != L"KyDbBlockAlignmentGripEntity") expectTwoSidedLinks();
    // One undo for each of the two calls to setErased.
    database().undoLog().undo();
    database().undoLog().undo();
    ASSERT_TRUE(state() == before);
  });
}

TEST_F(ElementLawsTest, DrawingRestoresTheTraitsAlsoWhenAPrimitiveFails) {
  forEveryElement([&](OdDbObjectId id) {
    // The capacity is how many primitives the recorder takes before it fails: all of them, just
    // the first, or none.
    for (const int capacity : {INT_MAX, 1, 0}) {
      RecordingWorldDraw recording;
      recording.capacity = capacity;
      // Values that an element would not set by itself, so that a trait left behind shows up in
      // the comparison.
      recording.subEntityTraits().setTrueColor({1, 2, 3});
      recording.subEntityTraits().setLineWeight(OdDb::kLnWtByLayer);
      const OdGiSubEntityTraits before = recording.subEntityTraits();
      const bool drawn = read<Element>(id)->worldDraw(recording);
      // A rotation grip draws nothing that can fail, and a dot never fails: a lookup parameter draws one
      // after its label.
      const OdString name = id.objectClass()->name();
      const bool onlyDotsFailed = capacity == 1 && name == L"KyDbBlockLookupParameterEntity";
      EXPECT_EQ(drawn, capacity == INT_MAX || name == L"KyDbBlockRotationGripEntity" || onlyDotsFailed);
      EXPECT_TRUE(recording.subEntityTraits() == before);
    }
  });
}

TEST_F(ElementLawsTest, DrawingCopesWithCollapsedGeometry) {
  forEveryElement([&](OdDbObjectId id) {
    // Scaling by 0 about (1, 1) puts every point there. Lengths become 0, and a direction found by
    // dividing by such a length would not be finite.
    change<Element>(id, [](Element& element) { element.transformBy(OdGeMatrix3d::scaling(0, {1, 1})); });
    RecordingWorldDraw recording;
    EXPECT_TRUE(read<Element>(id)->worldDraw(recording));
    for (const Primitive& primitive : recording.primitives) {
      for (const OdGePoint3d& point : primitive.points) ASSERT_TRUE(point.isFinite());
    }
  });
}

// A transformation that throws points beyond all measure is refused, and leaves no number that a file
// cannot hold, in the element or in those that follow it.
TEST_F(ElementLawsTest, ATransformationOrADragBeyondMeasureLeavesEveryElementFit) {
  // Filing is the test of fitness: the filer's status turns to an error when it is given a number
  // that it cannot hold. All elements are checked, since a change passes on to those linked to the
  // one changed.
  const auto expectAllFiled = [&] {
    for (const OdDbObjectId id : elements()) {
      OdDbDwgFiler filer(OdDbDwgFiler::kFileFiler);
      read<Element>(id)->dwgOutFields(filer);
      ASSERT_EQ(filer.filerStatus(), eOk) << toUtf8(id.objectClass()->name());
    }
  };
  // The refusal may come as an error or as a quiet return, but an error must have this code. The
  // transaction is not committed, so the attempt is rolled back when the function ends, after the
  // filing check has seen its effects.
  const auto expectRefused = [&](const std::function<void()>& change) {
    const OdDbTransaction neverCommitted(database());
    try {
      change();
    } catch (const OdError& error) {
      EXPECT_EQ(error.code(), eValueOutOfRange);
    }
    expectAllFiled();
  };
  forEveryElement([&](OdDbObjectId id) {
    OdGePoint3dArray grips;
    read<Element>(id)->getGripPoints(grips);
    for (int index = 0; index < static_cast<int>(grips.size()); ++index) {
      expectRefused([&] {
        // One drag by 1e308 can still give a finite number. The second would bring it to 2e308,
        // beyond the largest double of about 1.8e308.
        id.safeOpenObject<Element>(OdDb::kForWrite)->moveGripPointsAt({index}, {1e308, -1e308, 0});
        id.safeOpenObject<Element>(OdDb::kForWrite)->moveGripPointsAt({index}, {1e308, -1e308, 0});
      });
    }
  });
  forEveryElement([&](OdDbObjectId id) {
    // Away from the origin all its points overflow; with one at the origin, all but that one.
    OdGePoint3dArray origins{OdGePoint3d::kOrigin, read<Element>(id)->getPosition()};
    read<Element>(id)->getGripPoints(origins);
    for (const OdGePoint3d& origin : origins) {
      // Declared outside the try block, so that it is still open when the filing check runs and
      // rolls back at the end of each pass.
      const OdDbTransaction neverCommitted(database());
      try {
        const auto element = id.safeOpenObject<Element>(OdDb::kForWrite);
        // Brings the chosen point to the origin first. It then stays at 0 under the scaling, while
        // any coordinate beyond about 1.8 overflows.
        element->transformBy(OdGeMatrix3d::translation(OdGePoint3d::kOrigin - origin));
        element->transformBy(OdGeMatrix3d::scaling(1e308, OdGePoint3d::kOrigin));
      } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eValueOutOfRange);
      }
      expectAllFiled();
    }
  });
}

TEST_F(ElementLawsTest, DrawingCopesWithoutAnySystemVariableOfADrawing) {
  OdDbDatabase& drawing = database();
  // The ids and the drawing are fetched while there is a working database, because the loop below
  // runs without one.
  const OdDbObjectIdArray ids = elements();
  oddbHostApplicationServices().setWorkingDatabase(nullptr);
  // With no drawing to read the variable from, the size falls back to 0 instead of failing.
  EXPECT_EQ(Element::getElementSize(3), 0);
  for (const OdDbObjectId id : ids) {
    RecordingWorldDraw recording;
    EXPECT_TRUE(read<Element>(id)->worldDraw(recording));
  }
  // Put back for the code that runs after the test and expects a working database.
  oddbHostApplicationServices().setWorkingDatabase(&drawing);
}

TEST_F(ElementLawsTest, AFileKeepsTheActionsLinksButNotTheGrips) {
  const std::string file = path("elements.kyd");
  database().writeFile(fromUtf8(file), OdDb::kKyd);
  restart();
  run("OPEN " + file);
  // This also requires every class to be present after loading, grips included. The grips are thus
  // in the file, but no parameter lists them.
  forEveryElement([&](OdDbObjectId id) {
    if (const auto action = id.openObject<Action>()) {
      EXPECT_TRUE(action->isParameterAss());
    }
  });
  // Passes with the loose grips because a grip without a parameter is skipped.
  expectTwoSidedLinks();
  EXPECT_EQ(open<Parameter>("XYPARAMETERENTITY#1")->getGripCount(), 0);
}

TEST_F(ElementLawsTest, GripCountsCopiesAndNewElementsAreUndoneAndRedone) {
  const OdDbObjectId xy = id("XYPARAMETERENTITY#1");
  const auto setGrips = [&](int number) {
    change(xy, [&](Parameter& parameter) { parameter.setGripNumber(number); });
  };
  expectUndoable([&] { setGrips(1); });
  // Not undone, unlike the call before it, so that the next step has to create all four grips
  // again.
  setGrips(0);
  expectUndoable([&] { setGrips(4); });
  // Adding a parameter and giving it an action are several changes. The step joins them so that
  // one undo takes back both.
  expectUndoable([&] { step([&] { addAction(L"Move", add<Linear>()); }); });
  expectUndoable([&] { run("COPY _All \"\" 0,0 100,0"); });
  expectUndoable([&] { run("ERASE _All \"\""); });
}

TEST_F(ElementLawsTest, MovingEverythingMovesEachGripOnce) {
  std::map<OdDbObjectId, OdGePoint3d> before;
  for (const OdDbObjectId id : elements()) before[id] = read<Element>(id)->getPosition();
  run("MOVE _All \"\" 0,0 100,0");
  forEveryElement([&](OdDbObjectId id) {
    // A parameter carries its grips along, and the grips are selected too. Moved twice, a grip
    // would end 200 away instead of 100.
    EXPECT_THAT(read<Element>(id)->getPosition(), IsNear(before[id] + OdGeVector3d{100, 0}));
  });
}

TEST_F(ElementTest, GripsComeAndGoFromTheEnd) {
  const OdDbObjectId xy = add<XY>();
  OdArray<OdString> names;
  for (int i = 0; i < 4; ++i) names.push_back(read(xy)->getAssociatedGrip(OdDb::kForRead, i)->getName());
  EXPECT_THAT(names, ElementsAre(L"端点夹点", L"基准夹点", L"基点X-端点Y 夹点", L"端点X-基点Y 夹点"));

  // Erasing a grip takes others with it, so that a permitted number remains: without slot 3 there
  // are two, and without slot 0 there are none.
  setErased(read(xy)->getGripObjectId(3), true);
  EXPECT_EQ(count("XYGRIPENTITY"), 2);
  setErased(read(xy)->getGripObjectId(0), true);
  EXPECT_EQ(count("XYGRIPENTITY"), 0);
  change(xy, [](Parameter& parameter) {
    // Numbers outside 0 to 4 are refused. Three is accepted but is no number that this parameter
    // can have, so it ends up with two.
    EXPECT_FALSE(parameter.setGripNumber(5));
    EXPECT_FALSE(parameter.setGripNumber(-1));
    EXPECT_TRUE(parameter.setGripNumber(3));
    EXPECT_EQ(parameter.getGripCount(), 2);
  });
  // A parameter that is in no drawing has nowhere to put grips.
  EXPECT_FALSE(makeObject<XY>()->setGripNumber(1));

  const OdDbObjectId alignment = add<Alignment>();
  // An alignment does not live on without its grip.
  setErased(read(alignment)->getGripObjectId(0), true);
  EXPECT_TRUE(alignment.isErased());
}

TEST_F(ElementTest, AnEmptyGripSlotIsSkippedAndCanBeFilled) {
  const OdDbObjectId linear = add<Linear>();
  const OdDbObjectId startGrip = read(linear)->getGripObjectId(1);
  // Erasing slot 0 takes the start grip along. Restoring that one alone leaves an empty slot ahead
  // of it.
  setErased(read(linear)->getGripObjectId(0), true);
  setErased(startGrip, false);
  // The list keeps the empty slot so that the serials stay valid, whereas the count covers just
  // the grips that exist.
  EXPECT_THAT(read(linear)->getGripObjectIds(), ElementsAre(OdDbObjectId(), startGrip));
  EXPECT_EQ(read(linear)->getGripCount(), 1);
  EXPECT_THAT(run("GET LINEARPARAMETERENTITY#1 Grips"), HasSubstr("Grips = 1\n"));

  // The parameter has to pass over the empty slot and still move the grip in slot 1, which sits on
  // its position.
  change(linear, [](Parameter& parameter) { parameter.setPosition({1, 2}); });
  EXPECT_THAT(read<Grip>(startGrip)->getPosition(), IsPoint(1, 2));
  setErased(linear, true);
  setErased(linear, false);
  // Asking for two grips fills the gap and leaves the existing one, so the total is two and not
  // three.
  change(linear, [](Parameter& parameter) { parameter.setGripNumber(2); });
  EXPECT_EQ(count("LINEARGRIPENTITY"), 2);
}

TEST_F(ElementTest, GripsGoIntoTheParametersOwnDrawing) {
  // Declared ahead of the smart pointer, so it is destroyed after it. This database is not the
  // working one, and a grip created in the working one would show up in the last check.
  OdDbDatabase other;
  const auto linear = makeObject<Linear>();
  openModelSpace(&other, OdDb::kForWrite)->appendOdDbEntity(*linear);
  ASSERT_TRUE(linear->setGripNumber(2));
  EXPECT_EQ(linear->getGripObjectId(1).database(), &other);
  EXPECT_EQ(count("LINEARGRIPENTITY"), 0);
}

TEST_F(ElementTest, AGripFollowsItsParameterUnlessItWasDraggedAway) {
  const OdDbObjectId linear = add<Linear>();
  const OdDbObjectId end = read(linear)->getGripObjectId(0);
  // Grip point 1 of the parameter is its end, while the grip entity for the end has serial 0.
  run("GRIP LINEARPARAMETERENTITY#1 1 0,20");
  EXPECT_THAT(read<Grip>(end)->getPosition(), IsPoint(0, 20));
  // The two directions point away from each other along the parameter, from start to end and back.
  EXPECT_THAT(read<DirectedGripEntity>(end)->getDirection(), IsVector(0, 20));
  EXPECT_THAT(read<DirectedGripEntity>(read(linear)->getGripObjectId(1))->getDirection(), IsVector(0, -20));

  // While the parameter is selected, a grip in its proper place offers no point of its own, as the
  // parameter shows one there. Once dragged away it does.
  const auto gripPointsWhileParameterIsSelected = [&] {
    run("SELECT LINEARPARAMETERENTITY#1 \"\"");
    OdGePoint3dArray points;
    read<Grip>(end)->getGripPoints(points);
    return points;
  };
  EXPECT_THAT(gripPointsWhileParameterIsSelected(), IsEmpty());
  change<Grip>(end, [](Grip& grip) { grip.moveGripPointsAt({0}, {1, 0}); });
  EXPECT_THAT(gripPointsWhileParameterIsSelected(), ElementsAre(IsPoint(1, 20)));

  // The end goes to (0, 30), but the grip was dragged and stays at (1, 20). Its offset is the
  // difference, (1, -10).
  change<Linear>(linear, [](Linear& parameter) { parameter.setDistance(30); });
  EXPECT_THAT(read<Grip>(end)->getPosition(), IsPoint(1, 20));
  EXPECT_THAT(read<Grip>(end)->getOffset(), IsPoint(1, -10));

  change<Grip>(end, [](Grip& grip) { grip.setLoop(false); });
  run("U");
  EXPECT_TRUE(read<Grip>(end)->isLoop());
}

TEST_F(ElementTest, TheAlertShowsWhileAGripDrivesNothing) {
  const OdDbObjectId linear = add<Linear>();
  // The result is the serial of the first grip without an action, or -1 when there is none. Move
  // serves the end grip here, which leaves 1, and Scale serves the other.
  EXPECT_EQ(read(linear)->getNoActGrip(), 0);
  addAction(L"Move", linear);
  EXPECT_EQ(read(linear)->getNoActGrip(), 1);
  const OdDbObjectId scale = addAction(L"Scale", linear);
  EXPECT_EQ(read(linear)->getNoActGrip(), -1);
  setErased(scale, true);
  EXPECT_EQ(read(linear)->getNoActGrip(), 1);
  // With a single grip left, the one that Move drives, nothing is idle any more.
  change(linear, [](Parameter& parameter) { parameter.setGripNumber(1); });
  EXPECT_EQ(read(linear)->getNoActGrip(), -1);

  const OdDbObjectId point = add<Point>();
  EXPECT_EQ(read(point)->getNoActGrip(), 0);
  addAction(L"Move", point);
  EXPECT_EQ(read(point)->getNoActGrip(), -1);
  // An alignment works without an action, so its grip does not count as idle.
  EXPECT_EQ(read(add<Alignment>())->getNoActGrip(), -1);

  // A visibility parameter needs no action but a choice: with one state its grip has nothing to
  // switch, with two it has.
  change<Visibility>(add<Visibility>(), [](Visibility& visibility) {
    EXPECT_THAT(visibility.getVisStates(), ElementsAre(KyVisState{L"可见性状态0"}));
    EXPECT_EQ(visibility.getNoActGrip(), 0);
    visibility.setVisStates({{L"a"}, {L"b"}});
    EXPECT_EQ(visibility.getNoActGrip(), -1);
  });
}

TEST_F(ElementTest, ErasingAParameterUnlinksAllItsActions) {
  const OdDbObjectId linear = add<Linear>();
  const OdDbObjectIdArray actions{addAction(L"Move", linear), addAction(L"Scale", linear),
                                  addAction(L"Array", linear)};
  setErased(linear, true);
  for (const OdDbObjectId action : actions) EXPECT_FALSE(read<Action>(action)->isParameterAss());

  // Those that have gone elsewhere meanwhile are not taken back.
  const OdDbObjectId polar = add<Polar>();
  // Move now belongs to polar and Scale is erased, so the restored parameter gets back Array
  // alone.
  change<Action>(actions[0], [&](Action& action) { action.setParameterId(polar, true); });
  setErased(actions[1], true);
  setErased(linear, false);
  EXPECT_THAT(read(linear)->getActionObjIds(), ElementsAre(actions[2]));
  EXPECT_THAT(read<Action>(actions[0])->getParameterIdArray(), ElementsAre(polar));
  EXPECT_THAT(read<Action>(actions[2])->getParameterIdArray(), ElementsAre(linear));
}

TEST_F(ElementTest, ChainingIsRefusedWhenItWouldCloseACycle) {
  const OdDbObjectId linear = add<Linear>();
  const OdDbObjectId move = addAction(L"Move", linear);
  change<Action>(move, [&](Action& action) {
    // The action moves its own parameter. That is harmless as long as the parameter does not set
    // off actions in turn.
    action.setActionObjectIds({linear});
    EXPECT_TRUE(action.updateObjectIds(false));
  });
  // Chaining would make the parameter start Move, which moves the parameter again. The setter
  // reports nothing, so the refusal is read from the flag.
  change<Linear>(linear, [](Linear& parameter) { parameter.setChainActions(true); });
  EXPECT_FALSE(read<Linear>(linear)->isChainActions());

  // With the set emptied, the loop is gone and the same call succeeds.
  change<Action>(move, [](Action& action) {
    action.setActionObjectIds({});
    action.updateObjectIds(false);
  });
  change<Linear>(linear, [](Linear& parameter) { parameter.setChainActions(true); });
  EXPECT_TRUE(read<Linear>(linear)->isContainAction(move));
}

TEST_F(ElementTest, OnlyTheBlocksOwnBasePointAndVisibilityParameterAreRegistered) {
  CTzBeditData& editor = *getBeditData();
  // The ids are registered by hand here, so that the test can tell the block's own two parameters
  // from their copies.
  const OdDbObjectId base = editor.basePointParamId = add<Basepoint>();
  const OdDbObjectId visibility = editor.visibilityParamId = add<Visibility>();
  editor.addVisibilityParameter(visibility);
  const auto expectRegistered = [&](bool registered) {
    EXPECT_EQ(editor.basePointParamId, registered ? base : OdDbObjectId());
    EXPECT_EQ(editor.visibilityParamId, registered ? visibility : OdDbObjectId());
    EXPECT_EQ(editor.visibilityParams, registered ? OdDbObjectIdArray{visibility} : OdDbObjectIdArray());
  };

  // Neither copying nor erasing the copies may touch the registration, and neither may the undo
  // after it.
  run("COPY BASEPOINTPARAMETERENTITY#1 VISIBILITYPARAMETERENTITY#1 \"\" 0,0 5,5");
  run("ERASE BASEPOINTPARAMETERENTITY#2 VISIBILITYPARAMETERENTITY#2 \"\"");
  expectRegistered(true);
  run("U");
  expectRegistered(true);
  // Erasing the registered pair clears all three entries, and the undo has to bring them back as
  // they were.
  run("ERASE BASEPOINTPARAMETERENTITY#1 VISIBILITYPARAMETERENTITY#1 \"\"");
  expectRegistered(false);
  run("U");
  expectRegistered(true);
}

TEST_F(ElementTest, VisibilityStatesAreUndoneButNotCopied) {
  const OdDbObjectId visibility = add<Visibility>();
  const OdArray<KyVisState> states{{L"a", {line_}}, {L"b"}};
  change<Visibility>(visibility, [&](Visibility& parameter) {
    parameter.setVisStates(states);
    parameter.setCurrentState(1);
    // There is no state 2, so the current state remains 1, as the check after the undo shows.
    parameter.setCurrentState(2);
  });
  change<Visibility>(visibility, [&](Visibility& parameter) { parameter.setHiddenIds(0, {}); });
  change<Visibility>(visibility, [&](Visibility& parameter) {
    parameter.setVisStates({{L"c"}});
    // State 1 no longer exists in the new list, so there is no current state until one is chosen.
    EXPECT_EQ(parameter.currentVisState(), nullptr);
    parameter.setCurrentState(0);
  });
  // Takes back the last two changes, so that both states, the line hidden in the first and the
  // current index return.
  run("U\nU");
  EXPECT_EQ(read<Visibility>(visibility)->getVisStates(), states);
  EXPECT_EQ(read<Visibility>(visibility)->getCurrentState(), 1);

  const auto copy = makeObject<Visibility>();
  // A copy starts without states.
  copy->copyFrom(*read(visibility));
  EXPECT_THAT(copy->getVisStates(), IsEmpty());
}

}  // namespace
