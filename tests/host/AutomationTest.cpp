// GET and SET, and the standard members that every entity has.
#include "kit/db/OdDbUndoLog.h"
#include "sdk/automation/AutomationObjects.h"
#include "sdk/automation/KyAxPoint.h"
#include "support/ConsoleTest.h"

namespace {

using testing::HasSubstr;

// Packs a point the way automation passes it; z may be left out for the many flat cases.
VARIANT point(double x, double y, double z = 0) {
  VARIANT value;
  KyAxPoint3d::setVariant(value, {x, y, z});
  return value;
}

// Each test starts with one line from 1,0 to 3,1 on layer 0, known as LINE#1, and with a second
// layer, Walls. The expected boxes below all follow from these two end points.
class StandardMembers : public ConsoleTest {
 protected:
  StandardMembers() { run("LINE 1,0 3,1 \"\"\nLAYER Walls _On"); }

  ComPtr<IKyvoEntity> line() { return automationObjectOf(id("LINE#1")).as<IKyvoEntity>(); }

  void expectBox(const std::string& object, const std::string& corners) {
    // The line break ends the match; without it, an expected "3,1,0" would also accept "3,1,0.5".
    EXPECT_THAT(run("GET " + object + " GetBoundingBox"), HasSubstr("GetBoundingBox = " + corners + "\n"));
  }
};

TEST_F(StandardMembers, APutReadsBackAndIsUndone) {
  for (const auto& [member, before, after] : OdArray<std::array<std::string, 3>>{
           {"Layer", "0", "Walls"},
           {"color", "256", "3"},
           {"Visible", "true", "false"},
           {"Linetype", "ByLayer", "Continuous"},
       }) {
    // Starts with a line break so that it can be appended to the SET and to the U, and runs as a
    // command of its own.
    const std::string get = "\nGET LINE#1 " + member;
    EXPECT_THAT(run("SET LINE#1 " + member + " " + after + get), HasSubstr(member + " = " + after + "\n"));
    // One U has to restore the old value, so each put must be exactly one step.
    EXPECT_THAT(run("U" + get), HasSubstr(member + " = " + before + "\n"));
  }
}

TEST_F(StandardMembers, AFailedCallIsAnErrorLineWithItsCode) {
  // The circle changes layer after Walls is locked, which works because it still lies on an
  // unlocked layer then. From here on it is the object that refuses changes.
  run("CIRCLE 0,0 1\nLAYER Walls _Lock\nSET CIRCLE#1 Layer Walls");
  // Taken after the setup, so that the comparison at the end covers the refused commands alone.
  const auto revision = database().undoLog().revision();
  for (
      const auto& [command, error] : OdArray<std::pair<const char*, const char*>>{
          {"GET LINE#1 Nothing", "Nothing failed with 0x80020006 (unknown member)"},
          {"GET LINE#1 Erase",
           "Erase failed with 0x80020003 (a method that takes no arguments and answers no value, which GET and SET "
           "cannot call)"},
          {"GET LINE#1 Move",
           "Move failed with 0x80020003 (a method that takes 2 arguments and answers no value: SET gives them, the "
           "first in brackets)"},
          {"GET LINE#1 Layer(1)",
           "0x8002000E (a member that takes no arguments and answers a value, which GET gives)"},
          {"GET LINE#1 Material", "0x80004001 (not implemented)"},
          {"SET LINE#1 Handle 5", "Handle failed with 0x80020003 (read-only member)"},
          {"SET LINE#1 Color red", "0x80020005 (a value of the wrong type)"},
          {"SET LINE#1 Color 257", "0x80070057 (a value out of range)"},
          {"SET LINE#1 Layer Nowhere", "0x80040220 ("},
          {"SET LINE#1 ScaleEntity(0,0) 0", "0x80070057 (a value out of range)"},
          {"SET LINE#1 TransformBy 1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,1", "0x80070057"},
          {"SET CIRCLE#1 Color 1", "0x8004025F (the object is on a locked layer)"},
          {"GET @Nobody Layer", "Nobody"},
      }) {
    // The command is added to the message, as the loop would otherwise not tell which row failed.
    EXPECT_THAT(runFailing(command), HasSubstr(error)) << command;
  }
  // An unchanged revision shows that none of the refused commands left a step behind.
  EXPECT_EQ(database().undoLog().revision(), revision);
}

TEST_F(StandardMembers, EachTransformationIsOneStepOfUndo) {
  // Checks the result and the box, then undoes once and expects the first line alone in its old
  // place. The next call therefore starts from the same drawing, and a transformation that took
  // two steps would fail here.
  const auto expectThenUndo = [&](HRESULT result, const std::string& object, const std::string& corners) {
    ASSERT_EQ(result, S_OK);
    expectBox(object, corners);
    run("U");
    expectBox("LINE#1", "1,0,0,3,1,0");
    EXPECT_EQ(count(), 1);
  };
  // Written row by row, it gives x + 2y + 5 and y + 7: 1,0 goes to 6,7 and 3,1 goes to 10,8. Its
  // integer elements also show that the matrix need not hold doubles.
  const VARIANT shear = SAFEARRAY(VT_I4, {1, 2, 0, 5, 0, 1, 0, 7, 0, 0, 1, 0, 0, 0, 0, 1}, {{4, 1}, {4, 1}});
  ComPtr<IDispatch> copy;
  VARIANT copies;
  expectThenUndo(line()->Move(point(1, 1), point(2, 3)), "LINE#1", "2,2,0,4,3,0");
  // Seen from the center 0,-2 the ends are 1,2 and 3,3. A quarter turn makes them -2,1 and -3,3,
  // which is -2,-1 and -3,1 in the drawing.
  expectThenUndo(line()->Rotate(point(0, -2), kHalfPi), "LINE#1", "-3,-1,0,-2,1,0");
  // The axis runs along x at y = -2, so the distances 2 and 3 from it turn into heights, and y
  // becomes -2 for both ends.
  expectThenUndo(line()->Rotate3D(point(0, -2), point(4, -2), kHalfPi), "LINE#1", "1,-2,2,3,-2,3");
  expectThenUndo(line()->ScaleEntity(point(1, 0), 2), "LINE#1", "1,0,0,5,2,0");
  expectThenUndo(line()->TransformBy(shear), "LINE#1", "6,7,0,10,8,0");
  expectThenUndo(line()->Copy(&copy), "LINE#2", "1,0,0,3,1,0");
  // Mirrored at x = 5, the ends 1 and 3 land on 9 and 7. The original stays, so the result is
  // LINE#2.
  expectThenUndo(line()->Mirror(point(5, 0), point(5, 1), &copy), "LINE#2", "7,0,0,9,1,0");
  // The three points span the plane z = 2, which takes z from 0 to 4.
  expectThenUndo(line()->Mirror3D(point(0, 0, 2), point(1, 0, 2), point(0, 1, 2), &copy), "LINE#2",
                 "1,0,4,3,1,4");
  // Two rows and three columns make six lines with the original. The last is shifted by two
  // columns of 20 and one row of 10, so 1,0 becomes 41,10.
  expectThenUndo(line()->ArrayRectangular(2, 3, 1, 10, 20, 0, &copies), "LINE#6", "41,10,0,43,11,0");
  // A full turn shared by four items gives steps of 90 degrees. LINE#3 is the second copy, half a
  // turn about 0,2, which takes 1,0 to -1,4 and 3,1 to -3,3.
  expectThenUndo(line()->ArrayPolar(4, kTwoPi, point(0, 2), &copies), "LINE#3", "-3,3,0,-1,4,0");

  // Two equal points give no axis, three points on one line give no plane, and a null output
  // leaves nowhere to put the copy. The count below shows that no copy was made.
  EXPECT_EQ(line()->Rotate3D(point(1, 1), point(1, 1), 1), E_INVALIDARG);
  EXPECT_EQ(line()->Mirror3D(point(0, 0), point(1, 1), point(2, 2), &copy), E_INVALIDARG);
  EXPECT_EQ(line()->Copy(nullptr), E_POINTER);
  EXPECT_EQ(count(), 1);
}

TEST_F(StandardMembers, HighlightAndUpdateAreNoChangesAndWorkOnALockedLayer) {
  run("LAYER 0 _Lock");
  // Read after the layer is locked, since locking is a change of its own.
  const auto revision = database().undoLog().revision();
  run("SET LINE#1 Highlight true");
  EXPECT_TRUE(open("LINE#1")->isHighlighted());
  run("SET LINE#1 Highlight false");
  EXPECT_FALSE(open("LINE#1")->isHighlighted());
  EXPECT_EQ(line()->Update(), S_OK);
  EXPECT_EQ(database().undoLog().revision(), revision);
}

TEST_F(StandardMembers, TheExtensionDictionaryIsMadeOnceAndCannotBeErased) {
  ComPtr<IDispatch> made, found;
  ASSERT_EQ(line()->GetExtensionDictionary(&made), S_OK);
  // Locking the layer between the two calls shows that the second one only finds the dictionary
  // and needs no write access to the line.
  EXPECT_THAT(run("GET LINE#1 HasExtensionDictionary\nLAYER 0 _Lock"), HasSubstr("= true\n"));
  EXPECT_EQ(line()->GetExtensionDictionary(&found), S_OK);
  EXPECT_EQ(found, made);
  EXPECT_TRUE(FAILED(made.as<IKyvoObject>()->Erase()));
  // The first U takes back the lock, the second the making of the dictionary. The calls in between
  // must not have added steps, or the dictionary would still be there.
  EXPECT_THAT(run("U\nU\nGET LINE#1 HasExtensionDictionary"), HasSubstr("= false\n"));
}

TEST_F(StandardMembers, ExtendedDataComesBackAsItWasGiven) {
  BSTR handle;
  line()->get_Handle(&handle);
  const auto tags = [](OdArray<std::int16_t> numbers) {
    return SAFEARRAY(VT_I2, {numbers.begin(), numbers.end()});
  };
  const VARIANT types = tags({kDxfRegAppName, kDxfXdPoint, kDxfXdHandle, kDxfXdInteger32});
  // One value for each tag, in the same order. 70000 does not fit into 16 bits, so it would not
  // survive a narrower integer on the way.
  const VARIANT values = SAFEARRAY(VT_VARIANT, {L"App", point(1, 2, 3), handle, 70000});
  ASSERT_EQ(line()->SetXData(types, values), S_OK);
  // Data has to begin with the application that owns it, so a lone string is refused. The next
  // call fails because one tag faces four values.
  EXPECT_EQ(line()->SetXData(tags({kDxfXdString}), SAFEARRAY(VT_BSTR, {L"no owner"})), E_INVALIDARG);
  EXPECT_EQ(line()->SetXData(tags({kDxfRegAppName}), values), E_INVALIDARG);

  VARIANT readTypes, readValues;
  line()->GetXData(L"App", &readTypes, &readValues);
  // Comparing whole variants covers the element types as well as the numbers, and shows that the
  // refused calls replaced nothing.
  EXPECT_TRUE(readTypes == types);
  EXPECT_TRUE(readValues == values);

  ComPtr<IKyvoDatabase> drawing;
  ComPtr<IDispatch> found;
  line()->get_Database(&drawing);
  // The handle that was stored as text still leads back to the same line.
  drawing->HandleToObject(handle, &found);
  EXPECT_EQ(objectIdOf(found.get()), id("LINE#1"));
}

TEST_F(StandardMembers, AnObjectThatOutlivesItsEntityOrItsDrawingOnlyFails) {
  const auto entity = line();
  // Asking again while the first object is held gives that same object, not a second one.
  EXPECT_EQ(line(), entity);
  BSTR layer;
  ASSERT_EQ(entity->Erase(), S_OK);
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(FAILED(entity->get_Layer(&layer)));
  run("U");
  // The undo brings the line back, and the object obtained before the erasure works again without
  // being fetched anew.
  EXPECT_EQ(entity->get_Layer(&layer), S_OK);
  run("NEW");
  // With NEW the drawing itself is gone, and the call must return an error and not touch what was
  // freed.
  EXPECT_TRUE(FAILED(entity->put_Color(1)));
}

// What is set or typed, a point or a size, is at most 1e99 across, as no drawing needs more: a larger one
// would make every later evaluation of the block overflow.
using TypedBound = ConsoleTest;

TEST_F(TypedBound, SetAndTypedSizesTakeTheBoundOfATypedPoint) {
  run("-BEDIT D\nLINE 0,0 10,0 \"\"\nBPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,3 1");
  // Each row pairs a command with its full refusal. 1e308 still fits into a double, so it is the
  // bound that refuses it and not an overflow while reading the number.
  const std::pair<const char*, const char*> refused[] = {
      {"SET @Span EndPoint 1e308,0,0", "EndPoint takes no number beyond 1e99, not \"1e308,0,0\""},
      {"SET @Span Distance 1e100", "Distance takes no number beyond 1e99, not \"1e100\""},
      {"SET @Span BasePoint 0,-2e99", "BasePoint takes no number beyond 1e99, not \"0,-2e99\""},
      {"CIRCLE 0,0 1e308", "expected a distance above zero and at most 1e99, not \"1e308\""},
      {"TEXT 0,0 1e100 hi", "expected a distance above zero and at most 1e99, not \"1e100\""},
      {"SETVAR DIMASZ 1e308", "DIMASZ cannot be set to \"1e308\": it takes a number from 0 to 1e+99"},
      {"SCALE LINE#1 \"\" 0,0 1e100", "expected a number above zero and at most 1e99, not \"1e100\""},
  };
  for (const auto& [line, refusal] : refused) {
    EXPECT_THAT(runFailing(line), HasSubstr(std::string(refusal) + "\n")) << line;
  }
  // The refused puts must have left the end point where BPARAMETER placed it.
  EXPECT_THAT(run("GET @Span EndPoint"), HasSubstr("EndPoint = 10,0,0\n"));
  EXPECT_THAT(run("SETVAR DIMASZ 1e99\nGETVAR DIMASZ"), HasSubstr("DIMASZ = 1e+99"));
  // The bound itself is allowed, for a put as for a typed size. A name is text, so 1e300 passes
  // there although it reads like a number beyond the bound.
  run("SET @Span Distance 1e99\nCIRCLE 0,0 1e99\nTEXT 0,0 1e99 hi\nSET @Span Name 1e300");
  EXPECT_EQ(count("CIRCLE"), 1);
  // The parameter is found under its new name, so the put of the name went through.
  EXPECT_FALSE(id("@1e300").isNull());
}

}  // namespace
