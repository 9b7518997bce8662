/*
 * Exercises the drawing database: opening objects, transactions, undo and redo, extended data, id
 * lists, copies and the drawing file. A fixture gives each test its own kit, database and
 * listening reactor. A typical test changes the database through step(), which commits one
 * transaction, and compares the bytes of toDrawingFile() taken before and after, so that a
 * difference anywhere in what is written shows. The reactor notes what it hears, and take()
 * empties its notes so that the next phase starts from nothing. A few tests measure the heap
 * instead, to keep what undo and the lists store within bounds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "kit/Kit.h"
#include "kit/db/ObjectIdIndex.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbDictionary.h"
#include "kit/db/OdDbDwgFiler.h"
#include "kit/db/OdDbSharedIdArray.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/io/DrawingFile.h"
#include "support/Matchers.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Keeps the events in the order heard, so that tests can compare whole sequences. The two hooks
// let a test change the drawing, or throw, from inside a notification.
struct Listener final : OdDbDatabaseReactor {
  void objectAppended(OdDbDatabase&, OdDbObject& object) override { note(object, "appended"); }
  void objectModified(OdDbDatabase&, OdDbObject& object) override { note(object, "modified"); }
  void objectErased(OdDbDatabase&, OdDbObject& object, bool erasing) override {
    note(object, erasing ? "erased" : "unerased");
    // The hook runs for unerasing as well as erasing, and for objects of any class, since the
    // filter for lines sits in note(). A handler set here therefore acts both when undo erases a
    // line and when redo brings it back.
    if (onErased) onErased();
  }
  void headerSysVarChanged(OdDbDatabase&, const OdString& name) override { events.push_back(toUtf8(name)); }
  void stepTakenBack(OdDbDatabase&) override {
    events.emplace_back("taken back");
    if (onTakenBack) onTakenBack();
  }

  // Notes lines alone. The blocks, dictionaries and layers that a change touches along the way
  // would otherwise add events to the sequences that the tests spell out.
  void note(const OdDbObject& object, const char* event) {
    if (OdDbLine::cast(&object)) events.emplace_back(event);
  }
  // Hands over the events and leaves an empty list, so a call whose result is ignored serves to
  // forget what the preparation caused.
  OdArray<std::string> take() { return std::exchange(events, {}); }

  OdArray<std::string> events;
  std::function<void()> onErased;
  std::function<void()> onTakenBack;
};

// Entities of classes that the kit has not registered: one with a runtime class of its own, and one with
// only that of its base.
class UnregisteredMark : public OdDbEntity {
  KY_RX_CLASS(UnregisteredMark)

 public:
  bool subWorldDraw(OdGiWorldDraw&) const override { return true; }
};

class EntityWithoutOwnClass : public OdDbEntity {
 public:
  bool subWorldDraw(OdGiWorldDraw&) const override { return true; }
};

// Googletest builds the fixture anew for each test, so ids, undo steps and events do not carry
// over from one to the next.
class Database : public testing::Test {
 protected:
  Database() { db.addReactor(&listener); }

  static OdDbBlockTableRecordPtr block(OdDbObjectId id) {
    return id.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite);
  }
  // The object stays open as long as the returned pointer lives. In line(id)->setEndPoint(...)
  // that is one statement, so the change is closed, and told, at its end. A named pointer holds
  // the object open until its scope ends.
  static OdSmartPtr<OdDbLine> line(OdDbObjectId id, OdDb::OpenMode mode = OdDb::kForWrite) {
    return id.safeOpenObject<OdDbLine>(mode);
  }
  OdDbBlockTableRecordPtr modelSpace() { return block(db.getModelSpaceId()); }
  // The line runs from the origin to (length, 0, 0), so its end point tells later which line an id
  // names. Called outside step(), it leaves no step to undo.
  OdDbObjectId addLine(double length = 1) {
    return modelSpace()->appendOdDbEntity(*makeObject<OdDbLine>(OdGePoint3d{}, OdGePoint3d{length}));
  }
  // If the change throws, commit() is not reached and the destructor of the transaction rolls
  // everything back. Tests of rollback rely on this. Called within another step, it makes a nested
  // transaction that becomes part of the outer step.
  void step(const std::function<void()>& change) {
    OdDbTransaction transaction(db);
    change();
    transaction.commit();
  }

  // Members go in reverse order of declaration: the database first, while the listener that it
  // refers to and the kit still exist. Keep this order.
  Kit kit;
  Listener listener;
  OdDbDatabase db;
};

TEST_F(Database, OpensNestAndModifiedFiresAtTheLastCloseOfAChange) {
  const OdDbObjectId id = addLine();
  EXPECT_THAT(listener.take(), ElementsAre("appended", "modified"));
  {
    // This open for reading spans the two writes below and so holds back their notice: "modified"
    // comes when the last open closes, once for both changes.
    const auto outer = line(id, OdDb::kForRead);
    // An object that was opened for reading refuses changes, even though others may open it for
    // writing meanwhile.
    EXPECT_THROW(outer->setEndPoint({}), OdError);
    line(id)->setEndPoint({2});
    line(id)->setEndPoint({3});
    EXPECT_THAT(listener.events, IsEmpty());
  }
  EXPECT_THAT(listener.take(), ElementsAre("modified"));
  // Opened for writing and closed without a change, the line tells nothing.
  line(id);
  EXPECT_THAT(listener.take(), IsEmpty());
}

// Both lists may come in any order and repeat ids; what is kept keeps its order and its repeats.
TEST_F(Database, LeavingIdsOutKeepsTheOrderOfTheRest) {
  const OdDbObjectId a = addLine(), b = addLine(), c = addLine(), d = addLine();
  // In the third case {c, a, d, b, a} less {d, a, a} leaves {c, b}: an unwanted id goes at each
  // place where it stands, however often it is listed as unwanted. In the fifth, the null id among
  // the unwanted matches nothing.
  const struct {
    OdDbObjectIdArray ids, unwanted, kept;
  } cases[] = {
      {{a, b, c, d}, {b, d}, {a, c}},
      {{d, c, b, a}, {b, d}, {c, a}},
      {{c, a, d, b, a}, {d, a, a}, {c, b}},
      {{a, b, c, d}, {c, b}, {a, d}},
      {{b, a, b, c}, {c, OdDbObjectId(), a}, {b, b}},
      {{a, b}, {}, {a, b}},
      {{}, {a}, {}},
  };
  for (const auto& [ids, unwanted, kept] : cases) EXPECT_EQ(withoutIds(ids, unwanted), kept);
}

TEST_F(Database, AFailedOpenTellsWhy) {
  const OdDbObjectId erased = addLine();
  const OdDbObjectId locked = addLine();
  // The erase has to come before the layer is locked: afterwards a line on that layer no longer
  // opens for writing.
  line(erased)->erase();
  db.getLayerZeroId().safeOpenObject<OdDbLayerTableRecord>(OdDb::kForWrite)->setIsLocked(true);
  // The temporary database is gone at the end of this statement, so the id refers to a drawing
  // that no longer exists.
  const OdDbObjectId stale = OdDbDatabase().getModelSpaceId();

  OdDbEntityPtr entity;
  EXPECT_EQ(OdDbObjectId().open(entity, OdDb::kForRead), 21);
  EXPECT_EQ(db.getLayerZeroId().open(entity, OdDb::kForRead), 63);
  EXPECT_EQ(locked.open(entity, OdDb::kForWrite), 95);
  EXPECT_EQ(erased.open(entity, OdDb::kForRead), eWasErased);
  EXPECT_EQ(stale.open(entity, OdDb::kForRead), eUnknownObjectId);
  // An erased object keeps a valid id, since undo may bring it back. The id also survives the way
  // through its old form, while one of a vanished database comes back from it as null.
  EXPECT_TRUE(erased.isValid());
  EXPECT_EQ(OdDbObjectId().setFromOldId(erased.asOldId()), erased);
  EXPECT_TRUE(OdDbObjectId().setFromOldId(stale.asOldId()).isNull());

  // The override holds while this object lives, so the same open that failed with 95 now succeeds
  // on the layer that is still locked.
  const OdDbLayerLockOverride unlocked(db);
  EXPECT_EQ(locked.open(entity, OdDb::kForWrite), eOk);
}

TEST_F(Database, AnObjectOpensAsEveryClassThatItIsOfWhetherItsClassIsRegisteredOrNot) {
  const OdDbObjectId lineId = addLine();
  const OdDbObjectId markId = modelSpace()->appendOdDbEntity(*makeObject<UnregisteredMark>());
  // This entity has no runtime class but that of its base, so looking at the runtime class alone
  // cannot tell it from other entities.
  const OdDbObjectId plainId = modelSpace()->appendOdDbEntity(*makeObject<EntityWithoutOwnClass>());

  EXPECT_TRUE(lineId.openObject<OdDbLine>());
  EXPECT_TRUE(lineId.openObject<OdDbEntity>());
  EXPECT_TRUE(markId.openObject<UnregisteredMark>());
  EXPECT_TRUE(markId.openObject<OdDbEntity>());
  EXPECT_TRUE(plainId.openObject<EntityWithoutOwnClass>());
  EXPECT_TRUE(plainId.openObject<OdDbEntity>());

  OdSmartPtr<UnregisteredMark> mark;
  OdSmartPtr<EntityWithoutOwnClass> plain;
  OdSmartPtr<OdDbLine> line;
  EXPECT_EQ(lineId.open(mark, OdDb::kForRead), eNotThatKindOfClass);
  // The class to open as answers with its base's runtime class, which a line is also a kind of. A
  // check by runtime class alone would let this through and hand out a pointer to the wrong C++
  // type.
  EXPECT_EQ(lineId.open(plain, OdDb::kForRead), eNotThatKindOfClass);
  EXPECT_EQ(markId.open(plain, OdDb::kForRead), eNotThatKindOfClass);
  EXPECT_EQ(markId.open(line, OdDb::kForRead), eNotThatKindOfClass);
  EXPECT_EQ(plainId.open(line, OdDb::kForRead), eNotThatKindOfClass);
  EXPECT_EQ(db.getModelSpaceId().open(plain, OdDb::kForRead), eNotThatKindOfClass);
}

TEST_F(Database, UndoAndRedoRestoreEveryKindOfChangeAndTellTheReactors) {
  const OdDbObjectId changed = addLine(1);
  const OdDbObjectId erased = addLine(2);
  const OdDbObjectId moved = addLine(3);
  const std::string before = toDrawingFile(db);
  // One step mixes changed fields, an erased line, swapped ids, a new owner, a nested dictionary
  // entry and a header variable, so that undo has to take back kinds of change that depend on each
  // other.
  step([&] {
    line(changed)->setEndPoint({9});
    line(erased)->erase();
    // After the swap the id in changed names the new line of length 4, and the line with end point
    // 9 has the new id.
    line(changed)->swapIdWith(addLine(4));
    block(db.addBlock(L"Other"))->assumeOwnershipOf({moved});
    makeExtensionDictionary(*modelSpace(), {L"A"})->setAt(L"B", *makeObject<OdDbXrecord>());
    db.setSysVar(L"LUPREC", OdResBuf::ofShort(2));
  });
  const std::string after = toDrawingFile(db);
  listener.take();

  ASSERT_TRUE(db.undoLog().undo());
  EXPECT_EQ(toDrawingFile(db), before);
  // The line that the step made is told as erased and the one that it erased as unerased. The line
  // that moved to the other block adds no event, just as the move itself announces nothing.
  EXPECT_THAT(listener.take(), ElementsAre("LUPREC", "erased", "unerased", "modified", "taken back"));
  // The three lines were added outside any transaction, so no earlier step is left.
  EXPECT_FALSE(db.undoLog().undo());
  ASSERT_TRUE(db.undoLog().redo());
  EXPECT_EQ(toDrawingFile(db), after);
}

// Being erased is the object's state, which goes with it to the other id, and comes back with undo.
TEST_F(Database, AnErasedObjectThatSwapsIdsWithALiveOneStaysErased) {
  const OdDbObjectId first = addLine(1), second = addLine(2);
  line(first)->erase();
  step([&] {
    // The plain open refuses an erased object; kWithErased lets it through.
    const auto erased = first.safeOpenObject<OdDbLine>(OdDb::kForWrite, OdDb::kWithErased);
    erased->swapIdWith(second);
    // The pointer stays with its object and not with the id: the same object now answers to the
    // other id.
    EXPECT_EQ(erased->objectId(), second);
    EXPECT_TRUE(erased->isErased());
  });
  // Opens with kWithErased so that one check serves both states, and tells by the length which
  // line the id names.
  const auto expectErased = [](OdDbObjectId id, bool erased, double length) {
    EXPECT_EQ(id.isErased(), erased);
    EXPECT_EQ(id.isLive(), !erased);
    const auto object = id.safeOpenObject<OdDbLine>(OdDb::kForRead, OdDb::kWithErased);
    EXPECT_EQ(object->isErased(), erased);
    EXPECT_THAT(object->endPoint(), IsPoint(length, 0));
  };
  // The line of length 1 was first and erased; it now goes by second and is still erased. The live
  // line of length 2 goes by first.
  expectErased(first, false, 2);
  expectErased(second, true, 1);
  EXPECT_TRUE(first.openObject() && !second.openObject());

  ASSERT_TRUE(db.undoLog().undo());
  expectErased(first, true, 1);
  expectErased(second, false, 2);
  ASSERT_TRUE(db.undoLog().redo());
  expectErased(first, false, 2);
  expectErased(second, true, 1);
}

// What an owner owns follows it to its new id, erased or not, so that it names its owner once unerased.
TEST_F(Database, OwnedObjectsLiveAndErasedFollowTheirOwnerThatSwapsIds) {
  const OdDbObjectId first = db.addBlock(L"First"), second = db.addBlock(L"Second");
  const auto appendLine = [](OdDbObjectId blockId) {
    return block(blockId)->appendOdDbEntity(*makeObject<OdDbLine>(OdGePoint3d{}, OdGePoint3d{1}));
  };
  // The first block owns a live and an erased line, so that the swap has to reach both kinds; the
  // line of the second block shows that the other side follows too.
  const OdDbObjectId live = appendLine(first), erased = appendLine(first), other = appendLine(second);
  line(erased)->erase();
  step([&] { block(first)->swapIdWith(second); });
  EXPECT_EQ(live.ownerId(), second);
  EXPECT_EQ(erased.ownerId(), second);
  EXPECT_EQ(other.ownerId(), first);
  // Unerasing comes after the swap, since only then does it matter that the erased line learnt the
  // new id of its owner: it must appear in the list of the block that is now second.
  step([&] { erased.safeOpenObject(OdDb::kForWrite, OdDb::kWithErased)->erase(false); });
  EXPECT_EQ(erased.ownerId(), second);
  EXPECT_THAT(block(second)->entityIds(), Contains(erased));
}

TEST_F(Database, WhatHandlersChangeDuringUndoDoesNotLast) {
  const OdDbObjectId bystander = addLine();
  step([&] { addLine(); });
  // Set after the step, so that it does not run while the step is made. It then runs in undo, when
  // the added line is erased, and in redo, when that line is unerased.
  listener.onErased = [&] { line(bystander)->setEndPoint({7}); };
  db.undoLog().undo();
  // The end point is still 1 and not the 7 that the handler wrote.
  EXPECT_THAT(line(bystander)->endPoint(), IsPoint(1, 0));
  db.undoLog().redo();
  EXPECT_THAT(line(bystander)->endPoint(), IsPoint(1, 0));
  // The bystander and the line that redo brought back.
  EXPECT_EQ(modelSpace()->entityIds().size(), 2U);
}

// A look that follows a setting outside the drawing can be brought in line once both are back.
TEST_F(Database, ReactorsHearOfAStepTakenBackLastAndWhatTheyChangeIsRecorded) {
  int setting = 0;
  const OdDbObjectId follower = addLine();
  step([&] {
    // The function given to recordState() reads the present value and returns another that puts it
    // back. It has to be recorded before the setting changes: undo then restores 0. Redo restores
    // 1, which nobody recorded by hand, so the value is read anew when the step is taken back.
    db.undoLog().recordState([&] { return [&setting, value = setting] { setting = value; }; });
    setting = 1;
    addLine();
  });
  OdArray<int> seen;
  listener.onTakenBack = [&] {
    seen.push_back(setting);
    // Changes the follower at the first notice alone, which is that of undo. At the notice of redo
    // the list already has two items and the line is left alone.
    if (seen.size() == 1) line(follower)->setEndPoint({7});
  };
  listener.take();

  db.undoLog().undo();
  // The follower is modified by the reactor.
  EXPECT_THAT(listener.take(), ElementsAre("erased", "taken back", "modified"));
  db.undoLog().redo();
  // The setting was already back at 0 in undo, and at 1 in redo, when the reactor heard of it.
  EXPECT_THAT(seen, ElementsAre(0, 1));
  // Redo takes back the 7 that the reactor wrote after undo. Were that change not recorded, the
  // line would keep it and differ from what the step had left.
  EXPECT_THAT(line(follower)->endPoint(), IsPoint(1, 0));

  // A rollback tells nothing.
  listener.take();
  listener.onErased = [] { throw OdError(eNotApplicable); };
  // The handler throws while the line is being erased, so the transaction is rolled back instead
  // of committed.
  EXPECT_THROW(step([&] { line(follower)->erase(); }), OdError);
  EXPECT_THAT(listener.take(), Not(Contains("taken back")));
}

TEST_F(Database, TransactionsNestAndOnlyRealChangesMakeAStep) {
  const OdDbObjectId id = addLine();
  // The line already ends at 1, so this transaction changes nothing and leaves no step and no new
  // revision.
  step([&] { line(id)->setEndPoint({1}); });
  EXPECT_EQ(db.undoLog().revision(), 0U);

  step([&] {
    line(id)->setEndPoint({2});
    // The nested commit does not close the outer step; its 3 stays only because the outer
    // transaction commits as well.
    step([&] { line(id)->setEndPoint({3}); });
    // Without a commit this one is rolled back at the end of the lambda, before the outer commit.
    // The 4 and the added line vanish, and the 3 that was there when it began returns.
    const OdDbTransaction abandoned(db);
    line(id)->setEndPoint({4});
    addLine();
  });
  EXPECT_THAT(line(id)->endPoint(), IsPoint(3, 0));
  EXPECT_THAT(modelSpace()->entityIds(), ElementsAre(id));
  // A single undo goes from 3 back to 1, past the 2 and the 3 together: the nested transaction
  // made no step of its own.
  db.undoLog().undo();
  EXPECT_THAT(line(id)->endPoint(), IsPoint(1, 0));
}

// Kept though it changed nothing in the drawing, a step puts back the state outside it, and no object.
TEST_F(Database, AStepThatChangedNothingCanBeKept) {
  const OdDbObjectId id = addLine();
  step([&] { line(id)->setEndPoint({2}); });
  const std::uint32_t revision = db.undoLog().revision();
  int setting = 0;
  {
    OdDbTransaction transaction(db);
    db.undoLog().recordState([&] { return [&setting, value = setting] { setting = value; }; });
    setting = 1;
    // Writes the end point that the line already has, so that the transaction touches an object
    // and still changes nothing in the drawing.
    line(id)->setEndPoint({2});
    // With the default argument such a transaction leaves no step, and the change of the setting
    // could not be undone.
    transaction.commit(OdDbTransaction::Unchanged::kKept);
  }
  EXPECT_EQ(db.undoLog().revision(), revision);
  listener.take();

  ASSERT_TRUE(db.undoLog().undo());
  EXPECT_EQ(setting, 0);
  EXPECT_EQ(db.undoLog().revision(), revision);
  // No "modified" for the line: undo of this step puts back the setting and nothing else.
  EXPECT_THAT(listener.take(), ElementsAre("taken back"));
  // The second undo takes back the step before, which moved the end point from 1 to 2. The two
  // redos below then bring back both in turn.
  ASSERT_TRUE(db.undoLog().undo());
  EXPECT_THAT(line(id)->endPoint(), IsPoint(1, 0));
  ASSERT_TRUE(db.undoLog().redo());
  ASSERT_TRUE(db.undoLog().redo());
  EXPECT_EQ(setting, 1);
  EXPECT_THAT(line(id)->endPoint(), IsPoint(2, 0));
  EXPECT_EQ(db.undoLog().revision(), revision);
}

// No step holds what a command made that failed, so it goes at once. An id of it names nothing from then on,
// and no later object takes that id.
TEST_F(Database, WhatARolledBackTransactionMadeIsLetGo) {
  const OdDbObjectId blockId = db.addBlock(L"Part");
  const std::string before = toDrawingFile(db);
  OdDbObjectId lineId, referenceId, madeBlockId;
  OdDbHandle handle = 0;
  // Outlives the rollback on purpose: a caller may still hold an object that the database has let
  // go.
  OdDbObjectPtr held;
  // The lambda throws after it made a block, a line and a reference. The exception leaves step()
  // before its commit, and the rollback has to remove all three together with each trace of them.
  EXPECT_THROW(step([&] {
                 madeBlockId = db.addBlock(L"Made");
                 lineId = addLine();
                 handle = lineId.handle();
                 held = lineId.safeOpenObject();
                 const auto reference = makeObject<OdDbBlockReference>();
                 reference->setBlockTableRecord(blockId);
                 referenceId = modelSpace()->appendOdDbEntity(*reference);
                 throw OdError(eNotApplicable);
               }),
               OdError);
  EXPECT_FALSE(lineId.isValid());
  EXPECT_FALSE(referenceId.isValid());
  // The pointer is still usable, but the object no longer belongs to a database.
  EXPECT_FALSE(held->isDBResident());
  EXPECT_TRUE(db.getOdDbObjectId(handle).isNull());
  // Part existed before and had noted the reference that shows it; that note has to go too, or it
  // would hold an id that names nothing.
  EXPECT_THAT(block(blockId)->getBlockReferenceIds(), IsEmpty());
  // Lists keep erased objects, but not these.
  EXPECT_THAT(modelSpace()->entityIds(OdDb::kWithErased), IsEmpty());
  EXPECT_FALSE(madeBlockId.isValid());
  EXPECT_TRUE(db.findBlock(L"Made").isNull());
  EXPECT_EQ(toDrawingFile(db), before);
  const OdDbObjectId later = addLine();
  // Ids grow, so a later one being greater than that of the vanished reference shows that the old
  // ids are not handed out again.
  EXPECT_GT(later, referenceId);
  // Empties the model space and takes that back. The line made after the rollback returns alone,
  // so the list that undo restores holds nothing of what was rolled back.
  step([&] { modelSpace()->setEntities({}); });
  db.undoLog().undo();
  EXPECT_THAT(modelSpace()->entityIds(OdDb::kWithErased), ElementsAre(later));
}

// Undo erases what a step made, and redo brings it back as the step left it. A nested transaction that
// changes such an object still puts it back when it rolls back.
TEST_F(Database, WhatAStepMadeIsUndoneAndRedoneWholeThroughNestedTransactions) {
  const std::string before = toDrawingFile(db);
  step([&] {
    const OdDbObjectId made = addLine(1);
    {
      const OdDbTransaction abandoned(db);
      // The line was made in the outer transaction, which is still open. The rollback must put its
      // field back to 1, and not drop the line with it.
      line(made)->setEndPoint({2});
    }
    EXPECT_THAT(line(made)->endPoint(), IsPoint(1, 0));
    OdDbObjectId madeInside;
    step([&] {
      line(made)->setEndPoint({3});
      madeInside = addLine(4);
    });
    // Changes made after the nested commit, both to the line from the nested step and to the older
    // one. Redo has to give these last values, 5 and 6, and not those at the time of the nested
    // commit.
    line(madeInside)->setEndPoint({5});
    line(made)->setEndPoint({6});
  });
  const std::string after = toDrawingFile(db);

  ASSERT_TRUE(db.undoLog().undo());
  EXPECT_EQ(toDrawingFile(db), before);
  ASSERT_TRUE(db.undoLog().redo());
  EXPECT_EQ(toDrawingFile(db), after);
  // The list has the order of creation: first the line made in the outer step, then the one made
  // inside.
  const OdDbObjectIdArray lines = modelSpace()->entityIds();
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_THAT(line(lines[0])->endPoint(), IsPoint(6, 0));
  EXPECT_THAT(line(lines[1])->endPoint(), IsPoint(5, 0));
}

// Extended data are taken back by records of their own, the other fields by snapshots, in whatever order a
// step changes them; a handler that changes them during undo is overruled.
TEST_F(Database, UndoRestoresFieldsThatARecordAndASnapshotBothCover) {
  const OdDbObjectId early = addLine(1), late = addLine(2), bystander = addLine(3);
  const OdResBuf app{kDxfRegAppName, L"Tag"};
  // One line has extended data before the step and the other has none, so undo has to restore an
  // older section in one and remove the section in the other.
  line(late)->setXData({app, {kDxfXdInteger32, 1}});
  const std::string before = toDrawingFile(db);
  step([&] {
    // The first line changes another field before its extended data, the second line does so
    // after. Each order must give the same exact result.
    line(early)->setVisibility(OdDb::kInvisible);
    line(early)->setXData({app, {kDxfXdInteger32, 2}});
    line(early)->setEndPoint({5});
    line(late)->setEndPoint({6});
    line(late)->setXData({app, {kDxfXdInteger32, 3}});
    line(late)->setVisibility(OdDb::kInvisible);
    line(late)->setVisibility(OdDb::kVisible);
    line(late)->setVisibility(OdDb::kInvisible);
    {
      const OdDbTransaction abandoned(db);
      line(bystander)->setVisibility(OdDb::kInvisible);
      // The application name alone removes the section. The rollback must bring back the 2 written
      // earlier in the same step, and not the empty state from before the step.
      line(early)->setXData({app});
    }
    EXPECT_EQ(line(bystander)->visibility(), OdDb::kVisible);
    EXPECT_EQ(line(early)->xData(), (OdResBufList{app, {kDxfXdInteger32, 2}}));
  });
  const std::string after = toDrawingFile(db);
  // Undo of the step below erases its line, and the handler then writes extended data to the
  // bystander. The drawing must still equal the one from before that step.
  listener.onErased = [&] { line(bystander)->setXData({app, {kDxfXdInteger32, 4}}); };
  step([&] { addLine(); });

  // The first undo removes the added line and gives the drawing as the mixed step left it; the
  // second takes back the mixed step itself.
  for (const std::string* drawing : {&after, &before}) {
    ASSERT_TRUE(db.undoLog().undo());
    EXPECT_EQ(toDrawingFile(db), *drawing);
  }
  for (const std::string* drawing : {&after}) {
    ASSERT_TRUE(db.undoLog().redo());
    EXPECT_EQ(toDrawingFile(db), *drawing);
  }
}

// A save numbers the entities of a block in order, and renumbers all those after an erased one in a step.
// Undo and redo give back each number exactly: where the change carries into a higher byte or wraps, where
// an object is renumbered twice, where another change or other data break the run, and each object that
// changed is told once.
TEST_F(Database, RenumberedObjectsGetTheirNumbersBackThroughUndoAndRedo) {
  const OdResBuf app{kDxfRegAppName, L"Tag"};
  // Gives each line a section of the same shape, in which nothing but the number and the line's
  // own id differ.
  const auto tag = [&](OdDbObjectId id, std::int32_t number) {
    line(id)->setXData(
        {app, {kDxfXdInteger16, std::int16_t{1}}, {kDxfXdInteger32, number}, {kDxfXdHandle, id}});
  };
  const std::int32_t numbers[] = {0, 1, 255, 256, 65'536, 7, 8, 9};
  OdDbObjectIdArray lines;
  for (const std::int32_t number : numbers) {
    lines.push_back(addLine());
    tag(lines.back(), number);
  }
  const std::string before = toDrawingFile(db);
  step([&] {
    // Each of the first five goes down by one: 0 becomes -1, where the bytes wrap; 256 becomes 255
    // and 65,536 becomes 65,535, where the change reaches higher bytes.
    for (std::size_t index = 0; index < 5; ++index) tag(lines[index], numbers[index] - 1);
    // The second change to the same line in one step: 65,536 went to 65,535 and now goes to
    // 65,534. Undo has to end at the first number.
    tag(lines[4], numbers[4] - 2);
    // A new line between two renumberings, so that they do not follow each other directly.
    addLine();
    tag(lines[5], numbers[5] - 1);
    line(lines[6])->setXData({app, {kDxfXdString, L"other"}});
    // Goes from 9 to 1009, another distance than the -1 of the others.
    tag(lines[7], numbers[7] + 1000);
  });
  const std::string after = toDrawingFile(db);
  ASSERT_NE(after, before);
  listener.take();

  // Goes back, forth and back again, so that what redo restores is also undone once more.
  for (const std::string* drawing : {&before, &after, &before}) {
    ASSERT_TRUE(drawing == &after ? db.undoLog().redo() : db.undoLog().undo());
    EXPECT_EQ(toDrawingFile(db), *drawing);
    const OdArray<std::string> events = listener.take();
    // Eight lines changed, so eight events, although one of them was written twice. The line that
    // the step added is told as erased or unerased and does not count here.
    EXPECT_EQ(std::count(events.begin(), events.end(), "modified"), std::ssize(numbers));
  }
  EXPECT_EQ(line(lines[0])->xData(),
            (OdResBufList{
                app, {kDxfXdInteger16, std::int16_t{1}}, {kDxfXdInteger32, 0}, {kDxfXdHandle, lines[0]}}));
}

#if defined(__SANITIZE_ADDRESS__)
// Tests that check contents as well as sizes read this flag and drop the sizes alone; a test of
// nothing but sizes is skipped whole.
constexpr bool kHeapIsMeasured = false;  // the sanitizer keeps the heap
#else
constexpr bool kHeapIsMeasured = true;
#endif

// Adds the blocks that malloc mapped separately to those in its arenas. Large arrays, such as long
// lists of ids, may be mapped, and would otherwise go uncounted.
std::size_t heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// A long session draws many entities one step at a time, and a save tags every entity of a block in a single
// step: what undo keeps for each must stay small beside the entity itself.
TEST_F(Database, UndoKeepsLittleForEachEntityOfALongSession) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer keeps the heap";
#endif
  constexpr int kLines = 16'000;
  // The listener would keep strings for each line, and they would be counted as if undo held them.
  db.removeReactor(&listener);
  std::size_t start = heapInUse();
  for (int i = 0; i < kLines; ++i) step([&] { addLine(); });
  // Includes the line itself and its place in the list of the block, besides what undo keeps for
  // its step.
  const double drawn = static_cast<double>(heapInUse() - start) / kLines;
  EXPECT_LT(drawn, 300) << drawn << " bytes a line";

  const OdDbObjectIdArray lines = modelSpace()->entityIds();
  // Measured afresh after the ids were fetched, so that the array of them is not part of the
  // figure.
  start = heapInUse();
  step([&] {
    for (const OdDbObjectId id : lines) line(id)->setXData({{kDxfRegAppName, L"Tag"}, {kDxfXdHandle, id}});
  });
  const double tagged = static_cast<double>(heapInUse() - start) / kLines;
  EXPECT_LT(tagged, 100) << tagged << " bytes a line";

  // Erasing the first renumbers all the others.
  const auto number = [](std::int32_t place, OdDbObjectId id) {
    return OdResBufList{{kDxfRegAppName, L"Place"}, {kDxfXdInteger32, place}, {kDxfXdHandle, id}};
  };
  // Gives each line a first number, from 1 on. Its cost is not checked: it only prepares the
  // renumbering, which is what gets measured.
  step([&] {
    for (int i = 0; i < kLines; ++i) line(lines[i])->setXData(number(i + 1, lines[i]));
  });
  start = heapInUse();
  // Each number goes down by one, while the rest of the section stays the same. Undo may then
  // spend under 16 bytes a line, less than a copy of the section would take.
  step([&] {
    for (int i = 0; i < kLines; ++i) line(lines[i])->setXData(number(i, lines[i]));
  });
  const double renumbered = static_cast<double>(heapInUse() - start) / kLines;
  EXPECT_LT(renumbered, 16) << renumbered << " bytes a line";

  // Entities made one after another mostly lie at the same distance apart, and such a run is one record.
  start = heapInUse();
  // Leaves out the first line and lowers the others once more, as after an erased entity. Under
  // one byte a line means that nearly 16,000 changes together cost less than 16,000 bytes, so they
  // cannot be recorded one by one.
  step([&] {
    for (int i = 1; i < kLines; ++i) line(lines[i])->setXData(number(i - 1, lines[i]));
  });
  const double shifted = static_cast<double>(heapInUse() - start) / kLines;
  EXPECT_LT(shifted, 1) << shifted << " bytes a line";
}

// One command changes one trait of many entities, another changes one entity in several nested steps, each of
// which saves its fields anew: undo keeps the part of each that changed, and gives every one back exactly.
TEST_F(Database, UndoKeepsThePartOfTheFieldsThatChanged) {
  constexpr int kLines = 4'000;
  db.removeReactor(&listener);
  OdDbObjectIdArray lines;
  // Each line has a length of its own, so fields that undo gave to the wrong line would show in
  // the drawing.
  for (int i = 0; i < kLines; ++i) lines.push_back(addLine(i + 1));
  const std::string drawn = toDrawingFile(db);
  const std::size_t start = heapInUse();
  step([&] {
    for (const OdDbObjectId id : lines) line(id)->setVisibility(OdDb::kInvisible);
  });
  const double kept = static_cast<double>(heapInUse() - start) / kLines;
  if (kHeapIsMeasured) {
    // A limit well below a full copy of the fields for each line, of which the step changed just
    // the visibility.
    EXPECT_LT(kept, 40) << kept << " bytes a line";
  }
  const std::string hidden = toDrawingFile(db);

  // The colour goes back as it was in the last, so that the first saved fields differ from the present ones
  // in the end point alone.
  const OdDbObjectId id = lines[kLines / 2];
  const auto color = line(id, OdDb::kForRead)->colorIndex();
  const std::function<void()> changes[] = {
      [&] { line(id)->setColorIndex(3); },
      [&] {
        line(id)->setEndPoint({7, 1});
      },
      [&] { line(id)->setVisibility(OdDb::kVisible); },
      [&] { line(id)->setColorIndex(color); },
  };
  // Four nested transactions change the same line within one step, so its fields are saved several
  // times, and undo has to pass through all of them to reach the state before the step.
  step([&] {
    for (const auto& change : changes) {
      OdDbTransaction nested(db);
      change();
      nested.commit();
    }
    // Another line changes after the nested ones, in the outer transaction itself.
    line(lines[0])->setColorIndex(4);
  });
  const std::string changed = toDrawingFile(db);
  ASSERT_NE(changed, hidden);
  // Crosses from the second step into the first and back: undo and redo of the second, then both
  // undone, then both redone. Each stop has a drawing to compare with.
  const struct {
    bool undo;
    const std::string* drawing;
  } moves[] = {{true, &hidden}, {false, &changed}, {true, &hidden},
               {true, &drawn},  {false, &hidden},  {false, &changed}};
  for (const auto& [undo, drawing] : moves) {
    ASSERT_TRUE(undo ? db.undoLog().undo() : db.undoLog().redo());
    EXPECT_EQ(toDrawingFile(db), *drawing) << (undo ? "undo" : "redo");
  }

  // A change outside all transactions is no step, and undo of the one before gives back all its fields.
  step([&] { line(id)->setColorIndex(6); });
  // Undo now finds the end point at {30, 3} and not at the {7, 1} that the step left. Putting back
  // the colour alone would therefore miss the earlier drawing.
  line(id)->setEndPoint({30, 3});
  ASSERT_TRUE(db.undoLog().undo());
  EXPECT_EQ(toDrawingFile(db), changed);
}

TEST_F(Database, AnExceptionInAReactorRollsTheTransactionBack) {
  const OdDbObjectId id = addLine();
  // The exception passes through step() before its commit, so the line is live again afterwards.
  listener.onErased = [] { throw OdError(eNotApplicable); };
  EXPECT_THROW(step([&] { line(id)->erase(); }), OdError);
  EXPECT_TRUE(id.isLive());
}

TEST_F(Database, ATakeOverKeepsIdsAndOrderAndAnnouncesNothing) {
  const OdDbObjectIdArray ids{addLine(), addLine(), addLine()};
  // Erased before the move, to show that the take-over carries erased entities along and leaves
  // them in their place among the others.
  line(ids[1])->erase();
  listener.take();
  const auto other = block(db.addBlock(kAnonymousBlockName));
  other->assumeOwnershipOf(ids);
  EXPECT_EQ(other->entityIds(OdDb::kWithErased), ids);
  EXPECT_EQ(ids[1].ownerId(), other->objectId());
  EXPECT_THAT(modelSpace()->entityIds(OdDb::kWithErased), IsEmpty());
  // Three lines changed owner and not one event came. A reactor that follows owners cannot learn
  // of such a move from these notices.
  EXPECT_THAT(listener.take(), IsEmpty());
}

TEST_F(Database, SettingTheEntitiesListsThemInOrderAndErasesTheRest) {
  const OdDbObjectIdArray own{addLine(), addLine(), addLine()};
  const auto other = block(db.addBlock(kAnonymousBlockName));
  const OdDbObjectId taken = other->appendOdDbEntity(*makeObject<OdDbLine>());
  const std::uint32_t revision = db.undoLog().revision();
  // The list is the one that the block has already, so this leaves no step and the revision stays.
  step([&] { modelSpace()->setEntities(own); });
  EXPECT_EQ(db.undoLog().revision(), revision);

  // Combines three effects: own[2] and own[0] change places, taken comes over from the other
  // block, and own[1], which is not listed, is erased.
  step([&] { modelSpace()->setEntities({own[2], taken, own[0]}); });
  EXPECT_EQ(modelSpace()->entityIds(OdDb::kWithErased), (OdDbObjectIdArray{own[2], taken, own[0]}));
  EXPECT_TRUE(own[1].isErased());
  EXPECT_EQ(taken.ownerId(), db.getModelSpaceId());
  EXPECT_THAT(other->entityIds(OdDb::kWithErased), IsEmpty());
  // Undo restores both lists and unerases own[1], so the plain entityIds(), without erased ones,
  // shows all three again.
  db.undoLog().undo();
  EXPECT_EQ(modelSpace()->entityIds(), own);
  EXPECT_EQ(other->entityIds(), (OdDbObjectIdArray{taken}));
}

// Undo keeps only the part of a list that changed, and finds the rest in place, also after appends.
TEST_F(Database, UndoAndRedoGiveBackEachListWhereverItChanged) {
  OdDbObjectIdArray lines;
  for (int i = 0; i < 6; ++i) lines.push_back(addLine());
  // Asks for erased entities as well, so that a line which was left out but stayed in the list
  // would show.
  const auto listed = [&] { return modelSpace()->entityIds(OdDb::kWithErased); };
  // The lists differ from the six lines at the end, at both ends, in the middle, by exchanged
  // places, by a shorter tail and by a moved last item; the empty one keeps nothing.
  const OdDbObjectIdArray lists[] = {{lines[0], lines[1], lines[5], lines[4]},
                                     {lines[3], lines[4]},
                                     {lines[0], lines[2], lines[3], lines[4], lines[5]},
                                     {lines[1], lines[0], lines[4], lines[5]},
                                     {lines[0], lines[1], lines[2]},
                                     {lines[5], lines[0], lines[1], lines[2], lines[3], lines[4]},
                                     {}};
  // Each round ends with an undo, so the next one starts again from the same six lines.
  for (const OdDbObjectIdArray& list : lists) {
    SCOPED_TRACE(list.size());
    const OdDbObjectIdArray before = listed();
    OdDbObjectId appended;
    step([&] {
      modelSpace()->setEntities(list);
      // Appended after the list was replaced, in the same step: undo must also find its place when
      // the list has grown since the change.
      appended = addLine();
    });
    OdDbObjectIdArray after = list;
    after.push_back(appended);
    EXPECT_EQ(listed(), after);
    // Undo, redo and undo again, since redo has to leave behind what the second undo needs.
    ASSERT_TRUE(db.undoLog().undo());
    EXPECT_EQ(listed(), before);
    ASSERT_TRUE(db.undoLog().redo());
    EXPECT_EQ(listed(), after);
    ASSERT_TRUE(db.undoLog().undo());
  }
}

// A copy holds the original's fields, with the ids of what was copied along changed to the copies' ids.
TEST_F(Database, ACopyIsToldByItsFieldsAndTheIdsOfWhatWasCopiedAlong) {
  const OdDbObjectId original = addLine(), partner = addLine(), outsider = addLine(2);
  const OdResBuf app{kDxfRegAppName, L"App"};
  // Names one line that is copied along and one that is not: in the copy the first must become the
  // partner's copy and the second stay the outsider.
  line(original)->setXData({app, {kDxfXdHandle, partner}, {kDxfXdHandle, outsider}});
  const OdDbObjectIdArray copies = db.deepCloneObjects({original, partner}, db.getModelSpaceId());
  const OdDbIdMapping copied{{original, copies[0]}, {partner, copies[1]}};
  EXPECT_TRUE(line(copies[0])->isCopyOf(*line(original), copied));
  // Without the mapping the copy names copies[1] where the original names partner, and that counts
  // as a difference.
  EXPECT_FALSE(line(copies[0])->isCopyOf(*line(original), {}));
  EXPECT_FALSE(line(outsider)->isCopyOf(*line(partner), {}));
  // The model space does not count as a copy even of itself.
  EXPECT_FALSE(modelSpace()->isCopyOf(*modelSpace(), {}));

  // The same items with one more at the end: a comparison that stops at the shorter list would
  // miss it.
  line(copies[0])->setXData({app, {kDxfXdHandle, copies[1]}, {kDxfXdHandle, outsider}, {kDxfXdInteger16, 1}});
  EXPECT_FALSE(line(copies[0])->isCopyOf(*line(original), copied));
  line(copies[1])->setEndPoint({0, 1});
  EXPECT_FALSE(line(copies[1])->isCopyOf(*line(partner), copied));

  OdDbObjectIdArray named;
  line(original)->visitIds([&](OdDbObjectId id) { named.push_back(id); });
  // A superset, since the line may name further objects besides those in its extended data.
  EXPECT_THAT(named, IsSupersetOf({partner, outsider}));
}

// So that a failed test on extended data shows their items.
TEST_F(Database, ExtendedDataPrintAsTheirItems) {
  const OdDbObjectId id = addLine();
  const OdResBufList items{
      {kDxfRegAppName, L"App"}, {kDxfXdInteger16, std::int16_t{1}},  {kDxfXdInteger32, 1},
      {kDxfXdReal, 0.5},        {kDxfXdPoint, OdGePoint3d{1, 2, 3}}, {kDxfXdHandle, id}};
  // The text for the id is taken from the printer itself, so the expectation does not depend on
  // how ids print. The items with value 1 show that the width of an integer is printed too.
  const std::string line = testing::PrintToString(id);
  EXPECT_EQ(testing::PrintToString(items),
            R"({ {1001, "App"}, {1070, int16 1}, {1071, int32 1}, {1040, 0.5}, {1010, 1,2,3}, {1005, )" +
                line + "} }");
}

// A comparison may leave out one application's extended data, wherever they lie among the others.
TEST_F(Database, ACopyCanBeToldWithoutOneApplicationsData) {
  const OdDbObjectId original = addLine(), outsider = addLine(2);
  db.newRegApp(L"Tag");
  // Puts the Tag section between two others, so that leaving it out means skipping a part in the
  // middle and going on after it.
  const auto tagged = [&](OdDbObjectId id, std::int32_t place, OdDbObjectId named) {
    const OdDbObjectPtr object = id.safeOpenObject(OdDb::kForWrite);
    object->setXData({{kDxfRegAppName, L"App"}, {kDxfXdHandle, named}});
    object->setXData({{kDxfRegAppName, L"Tag"}, {kDxfXdInteger32, place}, {kDxfXdHandle, id}});
    object->setXData({{kDxfRegAppName, L"Last"}, {kDxfXdString, OdString(L"text")}});
  };
  tagged(original, 1, outsider);
  const OdDbObjectId copy = db.deepCloneObjects({original}, db.getModelSpaceId())[0];
  // The copy gets another place and its own id in Tag, and is otherwise like the original.
  tagged(copy, 2, outsider);
  const OdDbIdMapping copied{{original, copy}};
  OdDbObjectIdArray named;
  const OdDbObject::IdVisitor note = [&](OdDbObjectId id) { named.push_back(id); };
  EXPECT_TRUE(line(copy)->isCopyOf(*line(original), copied, note, L"Tag"));
  // Of the sections, only the original's own Tag names the original. Its id must not reach the
  // visitor, while the outsider in App must.
  EXPECT_THAT(named, testing::AllOf(testing::Contains(outsider), testing::Not(testing::Contains(original))));
  EXPECT_FALSE(line(copy)->isCopyOf(*line(original), copied));

  // Now App differs as well, by naming the original in place of the outsider. Leaving out Tag must
  // not hide that.
  tagged(copy, 2, original);
  EXPECT_FALSE(line(copy)->isCopyOf(*line(original), copied, {}, L"Tag"));
  line(original)->setXData({{kDxfRegAppName, L"Tag"}});
  EXPECT_FALSE(line(copy)->isCopyOf(*line(original), copied, {}, L"Tag"));
}

// An object that takes the fields of another may keep its own section of one application's data, in its
// place among the other's sections; without one of its own, it takes the other's.
TEST_F(Database, TakingTheFieldsOfAnotherCanKeepOneApplicationsData) {
  db.newRegApp(L"Own");
  db.newRegApp(L"Other");
  const OdDbObjectId target = addLine(1), source = addLine(2), bare = addLine(3);
  line(target)->setXData({{kDxfRegAppName, L"Own"}, {kDxfXdInteger32, std::int32_t{1}}});
  line(source)->setXData({{kDxfRegAppName, L"Own"}, {kDxfXdInteger32, std::int32_t{2}}});
  line(source)->setXData({{kDxfRegAppName, L"Other"}, {kDxfXdInteger32, std::int32_t{3}}});

  // The target takes the length 2 and the Other section from the source, and keeps its own 1 where
  // the source has 2.
  line(target)->copyFrom(*line(source, OdDb::kForRead), L"Own");
  EXPECT_THAT(line(target, OdDb::kForRead)->endPoint(), IsPoint(2, 0));
  EXPECT_EQ(line(target, OdDb::kForRead)->xData(), (OdResBufList{{kDxfRegAppName, L"Own"},
                                                                 {kDxfXdInteger32, std::int32_t{1}},
                                                                 {kDxfRegAppName, L"Other"},
                                                                 {kDxfXdInteger32, std::int32_t{3}}}));
  // This line has no section of that name to keep, so it gets the source's 2 with all the rest.
  line(bare)->copyFrom(*line(source, OdDb::kForRead), L"Own");
  EXPECT_EQ(line(bare, OdDb::kForRead)->xData(), line(source, OdDb::kForRead)->xData());
}

TEST_F(Database, HandingOverAnExtensionDictionaryMergesIt) {
  const auto other = block(db.addBlock(L"Other"));
  const OdDbObjectId own = makeExtensionDictionary(*modelSpace())->setAt(L"Own", *makeObject<OdDbXrecord>());
  const OdDbObjectId handed = makeExtensionDictionary(*other)->setAt(L"Handed", *makeObject<OdDbXrecord>());
  // Both blocks have a dictionary, so the handed one cannot simply take the empty place: its entry
  // has to join those already there. The entries keep their ids, and the giver is left without a
  // dictionary.
  oddbAssumeOwnershipOfExtDict(*modelSpace(), other->extensionDictionary());
  // Found although it was stored as "Own": keys are looked up regardless of case.
  EXPECT_EQ(findExtensionEntry(*modelSpace(), {L"own"}), own);
  EXPECT_EQ(findExtensionEntry(*modelSpace(), {L"Handed"}), handed);
  EXPECT_TRUE(other->extensionDictionary().isNull());
}

// Both are kept aside, together, for the few objects that have either.
TEST_F(Database, AnObjectKeepsItsReactorsAndItsExtensionDictionaryApart) {
  struct Counter final : OdDbObjectReactor {
    void modified(OdDbObject&) override { ++changes; }
    int changes = 0;
  } counter;
  const OdDbObjectId id = addLine();
  line(id)->addReactor(&counter);
  const OdDbObjectId dictionary = line(id)->createExtensionDictionary();
  oddbAssumeOwnershipOfExtDict(*modelSpace(), dictionary);
  EXPECT_TRUE(line(id)->extensionDictionary().isNull());
  line(id)->setEndPoint({2});
  // Three changes since the reactor was added: the dictionary was made, it was handed over, and
  // the end point was set. The reactor must still be there after the dictionary has gone.
  EXPECT_EQ(counter.changes, 3);

  // The counter is local to this test and goes before the database of the fixture does, so it has
  // to be removed first.
  line(id)->removeReactor(&counter);
  const OdDbObjectId another = line(id)->createExtensionDictionary();
  line(id)->setEndPoint({3});
  EXPECT_EQ(counter.changes, 3);
  EXPECT_EQ(line(id)->extensionDictionary(), another);
  OdDbObjectIdArray owned;
  line(id)->appendOwnedIds(owned);
  // The first dictionary belongs to the model space by now; just the second one is owned.
  EXPECT_THAT(owned, ElementsAre(another));
}

// Whatever changes an object after a mark, undo, redo and a rollback included, shows it as written since;
// reading it or opening it for write alone does not.
TEST_F(Database, AWriteMarkTellsTheObjectsThatChangedAfterIt) {
  // Opens for reading, so that asking does not itself count as writing, and with erased objects,
  // since some changes erase the line or undo its making.
  const auto writtenSince = [](OdDbObjectId id, std::uint32_t mark) {
    return id.safeOpenObject(OdDb::kForRead, OdDb::kWithErased)->isWrittenSince(mark);
  };
  db.newRegApp(L"App");
  const OdDbObjectId other = db.addBlock(L"Other");
  const struct {
    const char* name;
    std::function<void(OdDbObjectId)> change;
  } changes[] = {
      {"field", [](OdDbObjectId id) { line(id)->setEndPoint({9}); }},
      {"extended data",
       [](OdDbObjectId id) {
         line(id)->setXData({{kDxfRegAppName, L"App"}, {kDxfXdInteger32, 1}});
       }},
      {"erased", [](OdDbObjectId id) { line(id)->erase(); }},
      {"owner", [&](OdDbObjectId id) { block(other)->assumeOwnershipOf({id}); }},
      {"id", [&](OdDbObjectId id) { line(id)->swapIdWith(addLine(2)); }},
      {"extension dictionary", [](OdDbObjectId id) { line(id)->createExtensionDictionary(); }},
  };
  const OdDbObjectId untouched = addLine();
  const std::uint32_t first = db.takeWriteMark();
  for (const auto& [name, change] : changes) {
    const OdDbObjectId id = addLine();
    // Taken after the line was made, because making it counts as writing too.
    std::uint32_t mark = db.takeWriteMark();
    EXPECT_FALSE(writtenSince(id, mark)) << name;
    line(untouched, OdDb::kForRead);
    // Opened for writing without a change; the check against the first mark after the loop covers
    // all of these opens together.
    line(untouched);
    step([&] { change(id); });
    EXPECT_TRUE(writtenSince(id, mark)) << name;
    // A new mark before undo, and another before redo: otherwise the earlier change would answer
    // for them.
    mark = db.takeWriteMark();
    ASSERT_TRUE(db.undoLog().undo());
    EXPECT_TRUE(writtenSince(id, mark)) << name << ", undone";
    mark = db.takeWriteMark();
    ASSERT_TRUE(db.undoLog().redo());
    EXPECT_TRUE(writtenSince(id, mark)) << name << ", redone";
  }
  EXPECT_FALSE(writtenSince(untouched, first));
  const std::uint32_t mark = db.takeWriteMark();
  {
    OdDbTransaction rolledBack(db);
    line(untouched)->setEndPoint({5});
  }
  EXPECT_THAT(line(untouched, OdDb::kForRead)->endPoint(), IsPoint(1, 0));
  // The end point is 1 as before, and the line still counts as written. The mark may therefore
  // report an object whose fields are the same, but does not miss the rollback.
  EXPECT_TRUE(writtenSince(untouched, mark));
  EXPECT_TRUE(writtenSince(addLine(), mark));
}

// A reference shows its block and, through it, every block that that one shows, but not through what is
// erased; many references are told as well as a few.
TEST_F(Database, AReferenceShowsTheBlocksThatItsBlockShows) {
  const auto addReference = [&](OdDbObjectId ownerId, OdDbObjectId shownId) {
    const auto reference = makeObject<OdDbBlockReference>();
    reference->setBlockTableRecord(shownId);
    return block(ownerId)->appendOdDbEntity(*reference);
  };
  const OdDbObjectId inner = db.addBlock(L"Inner"), middle = db.addBlock(L"Middle"),
                     outer = db.addBlock(L"Outer"), elsewhere = db.addBlock(L"Elsewhere");
  // Builds a chain: the model space shows the outer block, that shows the middle one, and that the
  // inner one.
  const OdDbObjectId middleShowsInner = addReference(middle, inner);
  addReference(outer, middle);
  const OdDbObjectId shown = addReference(db.getModelSpaceId(), outer), plain = addLine();
  EXPECT_TRUE(showsBlock({plain, shown}, inner));
  EXPECT_TRUE(showsAnyBlock({shown}, {elsewhere, middle}));
  EXPECT_FALSE(showsBlock({plain}, inner));
  EXPECT_FALSE(showsBlock({shown}, elsewhere));
  // Twenty references to the inner block from a block that nothing shows: they must not make that
  // block appear shown, nor hide the one path that leads from the model space to the inner block.
  for (int i = 0; i < 20; ++i) addReference(elsewhere, inner);
  EXPECT_FALSE(showsBlock({plain, shown}, elsewhere));
  EXPECT_TRUE(showsBlock({plain, shown}, inner));
  // Erasing the block in the middle breaks the chain, although the references to it and in it
  // remain.
  block(middle)->erase();
  EXPECT_FALSE(showsBlock({shown}, inner));
  middle.safeOpenObject(OdDb::kForWrite, OdDb::kWithErased)->erase(false);
  // Now the block is back and its reference is erased instead: the inner block is out of reach,
  // while the middle one still shows.
  middleShowsInner.safeOpenObject(OdDb::kForWrite)->erase();
  EXPECT_FALSE(showsBlock({shown}, inner));
  EXPECT_TRUE(showsBlock({shown}, middle));
}

TEST_F(Database, ClonesReferToEachOtherAndOwnCopiesOfWhatTheOriginalsOwn) {
  const OdDbObjectId first = addLine(), second = addLine(), outsider = addLine();
  const OdResBuf app{kDxfRegAppName, L"App"};
  line(first)->setXData({app, {kDxfXdHandle, second}, {kDxfXdHandle, outsider}});
  const OdDbObjectId record =
      makeExtensionDictionary(*line(first))->setAt(L"Key", *makeObject<OdDbXrecord>());
  kydbSetBvModeFaded(*line(first), true);

  // The first line is listed twice and copied once, so both places of the result hold the same id
  // and the three lines become five.
  const OdDbObjectIdArray copies = db.deepCloneObjects({first, second, first}, db.getModelSpaceId());
  EXPECT_EQ(copies[2], copies[0]);
  EXPECT_EQ(modelSpace()->entityIds().size(), 5u);
  const auto copy = line(copies[0]);
  // The copy names the copy of the second line, which was copied along, and the same outsider as
  // the original.
  EXPECT_EQ(copy->xData(L"App"), (OdResBufList{app, {kDxfXdHandle, copies[1]}, {kDxfXdHandle, outsider}}));
  EXPECT_TRUE(findExtensionEntry(*copy, {L"Key"}).isLive());
  // The copy has an extension dictionary with a record of its own; sharing the original's record
  // would let a change to one alter the other.
  EXPECT_NE(findExtensionEntry(*copy, {L"Key"}), record);
  EXPECT_FALSE(copy->isFaded());
}

TEST_F(Database, AnIndexFindsIdsAndMarksTellWhichItHoldsWhetherTheyLieCloseTogetherOrFarApart) {
  OdDbObjectIdArray lines;
  for (int i = 0; i < 40; ++i) lines.push_back(addLine());
  for (const int spacing : {1, 7}) {
    SCOPED_TRACE(spacing);
    OdDbObjectIdArray ids;
    // Inserting at the front gives a descending order, so the index cannot rely on ids that
    // ascend.
    for (std::size_t i = 0; i < lines.size(); i += spacing) ids.insert(ids.begin(), lines[i]);
    ids.push_back(ids.front());
    const ObjectIdIndex index(ids);
    // Stops before the last place, which repeats the first id: the index gives the first of its
    // places, 0.
    for (std::size_t place = 0; place + 1 < ids.size(); ++place) EXPECT_EQ(index.find(ids[place]), place);
    EXPECT_EQ(index.find(lines[1]), spacing == 1 ? std::optional(ids.size() - 3) : std::nullopt);
    EXPECT_EQ(index.find(OdDbObjectId()), std::nullopt);
    EXPECT_EQ(index.find(db.getModelSpaceId()), std::nullopt);
  }
  // Close together, and spread far beyond their number, in and out of order.
  const OdDbObjectIdArray close{lines[5], lines[2], lines[30]}, spread{lines[3], OdDbObjectId(), lines[1]};
  for (const OdDbObjectIdArray& held :
       {close, spread, OdDbObjectIdArray{OdDbObjectId(), lines[3], lines[1]}}) {
    // The null id is held in two of the lists and absent from the other, so it must be answered by
    // what the list contains like any other id.
    const ObjectIdMarks marks(held);
    for (const OdDbObjectId id : lines) EXPECT_EQ(marks.holds(id), contains(held, id));
    EXPECT_EQ(marks.holds(OdDbObjectId()), contains(held, OdDbObjectId()));
    EXPECT_FALSE(marks.holds(db.getModelSpaceId()));
  }
}

TEST_F(Database, ExtendedDataIsReplacedOneApplicationAtATime) {
  const auto entity = line(addLine());
  const OdResBuf first{kDxfRegAppName, L"First"}, second{kDxfRegAppName, L"Second"};
  entity->setXData({first, {kDxfXdInteger32, 1}, {kDxfXdInteger32, 2}});
  entity->setXData({second, {kDxfXdString, L"kept"}});
  // Replaces both earlier values of this application. Its section keeps its place before the other
  // one and does not move to the end.
  entity->setXData({first, {kDxfXdInteger32, 3}});
  EXPECT_EQ(entity->xData(), (OdResBufList{first, {kDxfXdInteger32, 3}, second, {kDxfXdString, L"kept"}}));
  // Names match regardless of case, but as a whole: "Secon" does not find "Second".
  EXPECT_TRUE(entity->hasXData(L"SECOND"));
  EXPECT_FALSE(entity->hasXData(L"Secon"));
  EXPECT_TRUE(entity->holdsXData({second, {kDxfXdString, L"kept"}}));
  EXPECT_TRUE(entity->holdsXData({first, {kDxfXdInteger32, 3}}));
  // Unlike hasXData(), this comparison is exact. Each list differs in one respect: the values are
  // missing, a number differs, the name or a text has another case, an item is added, or nothing
  // is given at all.
  for (const OdResBufList& other : {OdResBufList{first}, OdResBufList{first, {kDxfXdInteger32, 4}},
                                    OdResBufList{{kDxfRegAppName, L"second"}, {kDxfXdString, L"kept"}},
                                    OdResBufList{first, {kDxfXdInteger32, 3}, {kDxfXdInteger32, 3}},
                                    OdResBufList{second, {kDxfXdString, L"kepT"}}, OdResBufList{}}) {
    EXPECT_FALSE(entity->holdsXData(other));
  }
  entity->setXData({first});
  EXPECT_FALSE(entity->hasXData(L"First"));

  // One in the middle, spelt otherwise, changes in its place; the last one gone leaves none.
  const OdResBuf third{kDxfRegAppName, L"Third"}, point{kDxfXdPoint, OdGePoint3d(1, 2, 3)};
  // The order is now Second, Third, First, so the change below falls on the middle section, and
  // its new items take more or less room than the old.
  entity->setXData({third, {kDxfXdHandle, entity->objectId()}});
  entity->setXData({first, {kDxfXdInteger16, std::int16_t{5}}});
  entity->setXData({{kDxfRegAppName, L"THIRD"}, point, {kDxfXdString, L""}});
  EXPECT_EQ(entity->xData(), (OdResBufList{second,
                                           {kDxfXdString, L"kept"},
                                           {kDxfRegAppName, L"THIRD"},
                                           point,
                                           {kDxfXdString, L""},
                                           first,
                                           {kDxfXdInteger16, std::int16_t{5}}}));
  // Third is removed by its first spelling, although the section now carries the other one.
  for (const OdResBuf& app : {second, first, third}) entity->setXData({app});
  EXPECT_TRUE(entity->xData().empty());
}

// A section packed once and patched for each object writes what the list would, and undo takes it back.
TEST_F(Database, APackedSectionPatchedForEachObjectWritesWhatTheListWould) {
  const OdDbObjectId kept = addLine(1), tagged = addLine(2), fresh = addLine(3);
  const OdResBuf app{kDxfRegAppName, L"Tag"}, other{kDxfRegAppName, L"Other"};
  line(kept)->setXData({app, {kDxfXdInteger16, std::int16_t{1}}, {kDxfXdInteger32, 0}, {kDxfXdHandle, kept}});
  line(tagged)->setXData({other, {kDxfXdString, L"before"}});
  line(tagged)->setXData(
      {app, {kDxfXdInteger16, std::int16_t{1}}, {kDxfXdInteger32, 7}, {kDxfXdHandle, kept}});
  line(tagged)->setXData({{kDxfRegAppName, L"Last"}, {kDxfXdInteger32, 9}});
  const std::string before = toDrawingFile(db);

  // The values for the number and the id are placeholders that setValue() fills in for each object
  // before the section is used.
  OdDbXDataSection tag(
      {app, {kDxfXdInteger16, std::int16_t{1}}, {kDxfXdInteger32, 0}, {kDxfXdHandle, OdDbObjectId()}});
  // A value must be of the item's own type: item 1 is a 16-bit integer and gets an int, item 2 an
  // integer and gets an id. Items 0 to 3 exist, so 4 is out of range.
  EXPECT_THROW(tag.setValue(1, 5), OdError);
  EXPECT_THROW(tag.setValue(2, kept), OdError);
  EXPECT_THROW(tag.setValue(4, 5), OdError);
  int written = 0;
  step([&] {
    // The three lines cover the cases: the first already has the very section with number 0 and is
    // not written, the second has another number and id in it, and the third has none.
    for (const OdDbObjectId id : {kept, tagged, fresh}) {
      tag.setValue(2, written);
      tag.setValue(3, id);
      const OdResBufList items{
          app, {kDxfXdInteger16, std::int16_t{1}}, {kDxfXdInteger32, written}, {kDxfXdHandle, id}};
      // Packed section and list must give the same answer before the write as well, whether that
      // is yes or no.
      EXPECT_EQ(line(id)->holdsXData(tag), line(id)->holdsXData(items));
      if (!line(id)->holdsXData(tag)) line(id)->setXData(tag);
      EXPECT_TRUE(line(id)->holdsXData(items));
      EXPECT_EQ(line(id)->xData(L"Tag"), items);
      ++written;
    }
  });
  // The new section stands where the old one stood, between the other two, with the number 1 and
  // the line's own id.
  EXPECT_EQ(line(tagged)->xData(), (OdResBufList{other,
                                                 {kDxfXdString, L"before"},
                                                 app,
                                                 {kDxfXdInteger16, std::int16_t{1}},
                                                 {kDxfXdInteger32, 1},
                                                 {kDxfXdHandle, tagged},
                                                 {kDxfRegAppName, L"Last"},
                                                 {kDxfXdInteger32, 9}}));
  const std::string after = toDrawingFile(db);
  ASSERT_TRUE(db.undoLog().undo());
  EXPECT_EQ(toDrawingFile(db), before);
  ASSERT_TRUE(db.undoLog().redo());
  EXPECT_EQ(toDrawingFile(db), after);

  // The name alone removes the section.
  line(fresh)->setXData(OdDbXDataSection({app}));
  EXPECT_FALSE(line(fresh)->hasXData(L"Tag"));
  EXPECT_FALSE(line(fresh)->holdsXData(OdDbXDataSection({app})));
}

TEST_F(Database, ARelativeDrawOrderLeavesTheOtherEntitiesInPlace) {
  const OdDbObjectId a = addLine(), b = addLine(), c = addLine();
  // The two entities take the places that they held together, 0 and 2, in the new order c, a. The
  // one between them stays at 1, and a line added later comes last.
  modelSpace()->getSortentsTable()->setRelativeDrawOrder({c, a});
  const OdDbObjectId d = addLine();
  EXPECT_THAT(modelSpace()->entityIdsInDrawOrder(), ElementsAre(c, b, a, d));
}

TEST_F(Database, AFileKeepsHandlesAndLeavesOutWhatIsErasedOrOnlyForTheSession) {
  line(addLine())->erase();
  const OdDbObjectId kept = addLine(5);
  db.setSysVar(L"BLOCKEDITOR", OdResBuf::ofShort(1));
  const std::string file = toDrawingFile(db);

  const auto reopened = fromDrawingFile(file);
  const OdDbObjectId found = reopened->getOdDbObjectId(kept.handle());
  // Asks for erased entities as well, to show that the erased line was not written at all.
  EXPECT_THAT(block(reopened->getModelSpaceId())->entityIds(OdDb::kWithErased), ElementsAre(found));
  EXPECT_EQ(found.ownerId(), reopened->getModelSpaceId());
  EXPECT_THAT(line(found)->endPoint(), IsPoint(5, 0));
  EXPECT_FALSE(reopened->getBLOCKEDITOR());
  // Written again, the reopened drawing gives the same bytes, so reading lost nothing that the
  // file holds.
  EXPECT_EQ(toDrawingFile(*reopened), file);
}

TEST_F(Database, ADamagedOrForeignFileIsRefused) {
  const std::string file = toDrawingFile(db);
  const auto refusal = [](std::string bytes) -> std::string {
    try {
      fromDrawingFile(std::move(bytes));
      return "accepted";
    } catch (const OdError& error) {
      return error.what();
    }
  };
  // Cuts off the four bytes of the checksum. withChecksum() adds a fitting one, so that the
  // refusal comes from the version and not from the checksum.
  std::string newer = file.substr(0, file.size() - 4);
  // The version follows the eight bytes of the signature, low byte first.
  newer[8] = 2;
  std::string flipped = file;
  // Changes one bit and leaves the old checksum, which must then no longer fit.
  flipped[file.size() / 2] ^= 1;

  EXPECT_THAT(refusal(""), HasSubstr("not a drawing"));
  EXPECT_THAT(refusal(withChecksum(newer)), HasSubstr("version 2"));
  EXPECT_THAT(refusal(flipped), HasSubstr("damaged"));
  // Each shortened file gets a valid checksum, so the reader itself has to notice that something
  // is missing. The loop stops before the length without the checksum, where the file would be
  // whole again.
  for (std::size_t size = 0; size + 4 < file.size(); ++size) {
    EXPECT_NE(refusal(withChecksum(file.substr(0, size))), "accepted") << size;
  }
}

TEST_F(Database, OnlyTheAngleUnitsThatThePlatformShowsAreTakenAndAFileIsReadAsItWasShown) {
  for (const int units : {-1, 1, 2, 4}) {
    EXPECT_EQ(db.setSysVar(L"AUNITS", OdResBuf::ofShort(units)), eValueOutOfRange) << units;
  }
  ASSERT_EQ(db.setSysVar(L"AUNITS", OdResBuf::ofShort(3)), eOk);
  const std::string radians = toDrawingFile(db);
  ASSERT_EQ(db.setSysVar(L"AUNITS", OdResBuf::ofShort(0)), eOk);
  std::string grads = toDrawingFile(db);
  // The two files differ in this setting and in the checksum at the end, so the first difference
  // is where the setting is stored.
  const auto place = std::ranges::mismatch(grads, radians).in1 - grads.begin();
  ASSERT_EQ(grads[place], 0);
  // A file may hold 2, a value of the range that is not taken; it is read as degrees, as it is shown.
  grads[place] = 2;
  // The old checksum is replaced, or the altered file would be refused as damaged.
  const auto reopened = fromDrawingFile(withChecksum(grads.substr(0, grads.size() - 4)));
  EXPECT_EQ(reopened->sysVar<std::int16_t>(L"AUNITS"), 0);
  EXPECT_EQ(fromDrawingFile(radians)->sysVar<std::int16_t>(L"AUNITS"), 3);
}

constexpr rlim_t kSpareMemory = rlim_t{256} << 20;

// Opens each file, of gigabytes or of twice the memory to spare, that cost no disk, with little memory to
// spare, and prints the refusals. Reading any of them whole would be refused for want of memory.
[[noreturn]] void openHugeFiles(const OdArray<std::pair<std::string, std::uintmax_t>>& starts,
                                const std::string& file) {
  // The limit below is on address space, which includes what the process has mapped already. That
  // size is read first, in pages, and the spare amount is added to it.
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlimit limit{pages * sysconf(_SC_PAGESIZE) + kSpareMemory, RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
  for (const auto& [start, size] : starts) {
    setFileContents(file, start);
    // Lengthening the file leaves a hole after the start, which reads as zeros and takes up hardly
    // any disk space on file systems that support it.
    std::filesystem::resize_file(file, size);
    try {
      OdDbDatabase::readFile(fromUtf8(file));
    } catch (const OdError& error) {
      // Goes to the error stream, which the exit test compares with the expected refusals. A file
      // that was accepted would print nothing and so fail the comparison.
      std::cerr << error.what() << '\n';
    }
  }
  std::exit(EXIT_SUCCESS);
}

// A file whose start is sound is proven whole, or not, before it is held: so a damaged one is refused as
// such, whatever its size and the memory.
TEST_F(Database, AHugeFileIsRefusedByItsStartOrByItsChecksumBeforeItIsHeld) {
  const std::string start = toDrawingFile(db).substr(0, 12);  // signature and version
  // Gives the bytes of the counts as they lie in memory, to stand right after the version.
  const auto numbers = [](std::initializer_list<std::int32_t> counts) {
    return std::string(reinterpret_cast<const char*>(counts.begin()), counts.size() * sizeof(std::int32_t));
  };
  TemporaryFolder folder;
  const std::string file = folder.path("huge.kyd");
  constexpr std::uintmax_t kHuge = std::uintmax_t{4} << 30;
  // The second and third claim a count that the file could not hold. The last has sound counts and
  // 512 MiB, twice the memory to spare, so its checksum can be found wrong only by reading it in
  // pieces.
  const OdArray<std::pair<std::string, std::uintmax_t>> starts{
      {"GIF89a", kHuge},                                            // another kind of file
      {start + numbers({0x7FFFFFFF}), kHuge},                       // classes
      {start + numbers({0, 0x7FFFFFFF}), kHuge},                    // no classes, objects
      {start + numbers({0, 0}), std::uintmax_t{2} * kSpareMemory},  // sound, but for the checksum
  };
  const std::string refusal = "cannot open \"" + file + "\": ";
  const std::string refusals = "^" + refusal + "not a drawing file\n" + refusal +
                               "the drawing file is damaged\n" + refusal + "the drawing file is damaged\n" +
                               refusal + "the drawing file is damaged\n";
  // Runs in a child process, so that the memory limit does not outlast this check and affect the
  // other tests.
  EXPECT_EXIT(openHugeFiles(starts, file), testing::ExitedWithCode(EXIT_SUCCESS), refusals + "$");
}

TEST(Filer, ACountIsNeitherTrustedNorReserved) {
  // A list of points that claims an item for each byte that follows, as damage may make it.
  constexpr std::int32_t kClaimed = 24'000;
  // The claim is 24,000 points, but only 24,000 bytes follow. If a point takes 24 bytes, they hold
  // 1,000 points.
  std::string bytes(reinterpret_cast<const char*>(&kClaimed), sizeof kClaimed);
  bytes.resize(bytes.size() + kClaimed);
  OdDbDwgFiler filer(OdDbDwgFiler::kFileFiler, bytes);

  const auto points = filer.next<OdArray<OdGePoint3d>>();
  EXPECT_EQ(filer.filerStatus(), eEndOfFile);
  EXPECT_LE(points.size(), kClaimed / sizeof(OdGePoint3d) + 1);
  // Space for the claimed count would show here as a capacity far above the size. The array may
  // grow only with what is actually read.
  EXPECT_LT(points.capacity(), 2 * points.size());
}

TEST_F(Database, EqualListsOfIdsShareOneStorageAndAreFiledAsArrays) {
  const OdDbObjectIdArray ids = {addLine(), addLine(), addLine()};
  const OdDbSharedIdArray list(ids);
  EXPECT_TRUE(list.sharesStorageWith(OdDbSharedIdArray(ids)));
  EXPECT_FALSE(list.sharesStorageWith(OdDbSharedIdArray{ids[0], ids[1]}));
  // The same ids in another order are another list.
  EXPECT_FALSE(list.sharesStorageWith(OdDbSharedIdArray{ids[0], ids[2], ids[1]}));
  EXPECT_TRUE(OdDbSharedIdArray().sharesStorageWith(OdDbSharedIdArray(OdDbObjectIdArray())));
  // Each list that is made looks in the pool, so none is made in passing, as by comparing with a plain one.
  static_assert(!std::is_convertible_v<OdDbObjectIdArray, OdDbSharedIdArray>);
  EXPECT_THAT(list.ids(), ElementsAre(ids[0], ids[1], ids[2]));

  OdDbDwgFiler asList(OdDbDwgFiler::kFileFiler), asArray(OdDbDwgFiler::kFileFiler);
  asList.write(list, OdDbSharedIdArray());
  asArray.write(ids, OdDbObjectIdArray());
  // The two forms are written alike, so a field can change from one to the other without a change
  // to the file.
  EXPECT_EQ(asList.bytes(), asArray.bytes());
  OdDbDwgFiler reading(OdDbDwgFiler::kFileFiler, asArray.bytes());
  // A list that is read joins the storage of the equal one already in memory.
  EXPECT_TRUE(reading.next<OdDbSharedIdArray>().sharesStorageWith(list));
  EXPECT_TRUE(reading.next<OdDbSharedIdArray>().empty());

  // The storage goes with the last list that holds it.
  { const OdDbSharedIdArray gone(OdDbObjectIdArray{ids[1]}); }
  // The same list is made once more after its storage went, which must not find the old entry.
  EXPECT_THAT(OdDbSharedIdArray{ids[1]}.ids(), ElementsAre(ids[1]));
}

TEST_F(Database, AListOfIdsIsSharedWhateverListsWentBeforeIt) {
  // Enough lists that the pool grows several times, and with scattered hashes, so that some collide: one of
  // them dropped from among others must not break the search for those that follow it.
  constexpr int kLists = 3'000;
  OdDbObjectIdArray lines;
  for (int i = 0; i < kLists; ++i) lines.push_back(addLine());
  // The first id alone makes each list differ from the others; the second scatters them. The
  // largest product, 2,999 times 7,919, is about 23.7 million and fits an int.
  const auto listOf = [&](int i) { return OdDbObjectIdArray{lines[i], lines[i * 7'919 % kLists]}; };
  std::vector<OdDbSharedIdArray> lists;
  for (int i = 0; i < kLists; ++i) lists.emplace_back(listOf(i));
  // Assigning an empty list lets go of the last holder, so every third list leaves the pool from
  // among its neighbours.
  for (int i = 0; i < kLists; i += 3) lists[i] = {};
  for (int i = 0; i < kLists; ++i) {
    if (i % 3 != 0) {
      ASSERT_TRUE(OdDbSharedIdArray(listOf(i)).sharesStorageWith(lists[i])) << i;
    }
  }
  // Puts the dropped lists back, so that the places that became free are used again, and then
  // looks for all of them.
  for (int i = 0; i < kLists; i += 3) lists[i] = OdDbSharedIdArray(listOf(i));
  for (int i = 0; i < kLists; ++i) ASSERT_TRUE(OdDbSharedIdArray(listOf(i)).sharesStorageWith(lists[i])) << i;
}

TEST_F(Database, AListOfIdsGivesItsAscendingOrderKeepingRepeats) {
  OdDbObjectIdArray made;
  for (int i = 0; i < 40; ++i) made.push_back(addLine());
  const OdDbSharedIdArray ascending(made);
  // A list that is in order already gives itself, with no second storage.
  EXPECT_TRUE(ascending.sorted().sharesStorageWith(ascending));
  EXPECT_TRUE(OdDbSharedIdArray().sorted().empty());

  // In a few runs of the order of creation, and in more runs than are merged.
  const OdDbObjectIdArray runs = {made[5], made[6], made[7], made[0], made[1], made[6], made[2], made[3]};
  OdDbObjectIdArray scattered;
  // Steps of 7 through 40 visit each line once, in seven ascending runs; the repeated line after
  // the loop starts an eighth.
  for (int i = 0; i < 40; ++i) scattered.push_back(made[(i * 7) % 40]);
  scattered.push_back(made[3]);
  for (const OdDbObjectIdArray& ids : {runs, scattered}) {
    const OdDbSharedIdArray list(ids);
    OdDbObjectIdArray expected = ids;
    std::ranges::sort(expected);
    EXPECT_EQ(list.sorted().ids(), expected);
    EXPECT_TRUE(list.sorted().sharesStorageWith(OdDbSharedIdArray(expected)));
    // Sorting gives another list and leaves the order of this one as it was.
    EXPECT_EQ(list.ids(), ids);
  }
}

// A save makes its lists anew, each a little different from the one that undo keeps from an earlier step.
TEST_F(Database, AListThatANewerOneCloselyResemblesKeepsOnlyItsDifference) {
  constexpr int kIds = 4'000;
  OdDbObjectIdArray ids;
  for (int i = 0; i < kIds; ++i) ids.push_back(addLine());
  const OdDbObjectId added = addLine();
  const auto changed = [&](auto change) {
    OdDbObjectIdArray changed = ids;
    change(changed);
    return changed;
  };
  const OdDbObjectIdArray changes[] = {
      changed([](OdDbObjectIdArray& list) { list.erase(list.begin()); }),
      changed([](OdDbObjectIdArray& list) { list.erase(list.begin() + kIds / 2); }),
      changed([](OdDbObjectIdArray& list) { list.pop_back(); }),
      changed([&](OdDbObjectIdArray& list) { list.push_back(added); }),
      changed([&](OdDbObjectIdArray& list) { list.insert(list.begin(), added); }),
      changed([&](OdDbObjectIdArray& list) { list[kIds / 3] = added; }),
  };
  // The difference is signed, so a run that takes more than it frees gives a negative number and
  // not a huge one.
  const auto heapFreedBy = [](const std::function<void()>& run) {
    const std::size_t before = heapInUse();
    run();
    return static_cast<std::ptrdiff_t>(before - heapInUse());
  };
  const std::ptrdiff_t listBytes = kIds * sizeof(OdDbObjectId);
  for (const OdDbObjectIdArray& change : changes) {
    const auto older = std::make_unique<OdDbSharedIdArray>(ids);
    // Ends the step in which the older list was made. Lists made between two of these calls are
    // not reduced against each other, so without this one the pair below would both stay whole.
    OdDbSharedIdArray::compactOlderLists();
    const OdDbSharedIdArray newer(change);
    const std::ptrdiff_t freed = heapFreedBy(OdDbSharedIdArray::compactOlderLists);
    if (kHeapIsMeasured) {
      // Over nine tenths of the older list must be given back, so what remains is little more than
      // the difference.
      EXPECT_GT(freed, listBytes * 9 / 10);
    }
    EXPECT_EQ(newer.ids(), change);
    EXPECT_EQ(older->size(), ids.size());
    EXPECT_EQ(older->ids(), ids);
    // The reduced list is still found in the pool by its contents, so an equal new one shares with
    // it.
    EXPECT_TRUE(older->sharesStorageWith(OdDbSharedIdArray(ids)));
  }

  // A chain of small changes, each list against the next; the oldest first, then one on the way.
  const OdDbSharedIdArray first(ids);
  OdDbSharedIdArray::compactOlderLists();
  const OdDbSharedIdArray second(changes[0]);
  OdDbSharedIdArray::compactOlderLists();
  const OdDbSharedIdArray third(
      changed([](OdDbObjectIdArray& list) { list.erase(list.begin(), list.begin() + 2); }));
  OdDbSharedIdArray::compactOlderLists();
  EXPECT_EQ(first.ids(), ids);
  EXPECT_EQ(second.ids(), changes[0]);
  EXPECT_EQ(third.size(), ids.size() - 2);

  // Kept whole: one that differs in much, and two alike that were made in one step.
  const OdDbObjectIdArray half(ids.begin(), ids.begin() + kIds / 2);
  const OdDbObjectIdArray backwards(ids.rbegin(), ids.rend());
  const OdDbObjectIdArray backwardsButOne(backwards.begin(), backwards.end() - 1);
  const OdDbSharedIdArray whole(ids);
  OdDbSharedIdArray::compactOlderLists();
  // All three are made before the next call: half of the ids, all of them backwards, and the same
  // backwards without the last. The last two resemble each other, but belong to the same step.
  const OdDbSharedIdArray part(half), reversed(backwards), reversedButOne(backwardsButOne);
  const std::ptrdiff_t freed = heapFreedBy(OdDbSharedIdArray::compactOlderLists);
  if (kHeapIsMeasured) {
    EXPECT_LT(freed, listBytes / 10);
  }
  EXPECT_EQ(reversed.ids(), backwards);
  EXPECT_EQ(reversedButOne.ids(), backwardsButOne);
  EXPECT_EQ(part.ids(), half);
}

TEST_F(Database, ADrawingThatCouldNotBeReadBackIsNotWritten) {
  // An infinite end point: writing throws here, so the trouble shows at the save and not when the
  // file is next opened.
  addLine(HUGE_VAL);
  EXPECT_THROW(toDrawingFile(db), OdError);
}

}  // namespace
