// Questions, picks, selections and jigs, answered through the console.
#include "kit/db/entities/OdDbLine.h"
#include "sdk/Cloning.h"
#include "sdk/Editor.h"
#include "sdk/KeywordList.h"
#include "sdk/KyEdJig.h"
#include "sdk/Selection.h"
#include "sdk/SystemVariables.h"
#include "sdk/View.h"
#include "support/ConsoleTest.h"

namespace {

using namespace testing;

int errorNumber() { return *readSysVar<std::int16_t>(L"ERRNO"); }

// Words before the underscore are local, those after it global, and they pair by position: "j"
// finds Ja and answers Yes. A leading underscore in the typed text searches the global words, so
// "_Ja" finds nothing. Capitals mark the short form: for looKup both "_k" and "look" will do, but
// "loo" stops before the capital. A whole word wins over capitals, so "X" picks x and not Xcorner.
TEST(Keywords, AreMatchedByWordCapitalsOrBeginning) {
  const struct {
    const wchar_t *list, *typed, *global;
  } cases[] = {
      {L"Ja Nein _Yes No", L"j", L"Yes"},
      {L"Ja Nein _Yes No", L"_NO", L"No"},
      {L"Ja Nein _Yes No", L"Yes", L""},
      {L"Ja Nein _Yes No", L"_Ja", L""},
      {L"sTart Second _ sTart Second", L"_s", L"Second"},
      {L"sTart Second _ sTart Second", L"T", L"sTart"},
      {L"Linear looKup", L"_k", L"looKup"},
      {L"Linear looKup", L"look", L"looKup"},
      {L"Linear looKup", L"loo", L""},
      {L"Linear looKup", L"linears", L""},
      {L"Xcorner x", L"X", L"x"},
      {L"CPolygon _ CPolygon", L"c", L""},
      {L" _", L"_", L""},
  };
  for (const auto& [list, typed, global] : cases) {
    const KeywordList keywords(list);
    const int index = keywords.find(typed);
    EXPECT_EQ(index < 0 ? L"" : keywords.global(index), global) << toUtf8(typed) << " in " << toUtf8(list);
  }
}

using Input = ConsoleTest;

// The four answers are used up in turn. "12" is neither a point nor a keyword, but RSG_OTHER lets
// it through, and kyedGetInput then hands out its text. The two empty answers go to the string and
// to the second point question. By the last question the keyword list is spent, so _Base is an
// error and cancels.
TEST_F(Input, KeywordsAndFlagsLastForOneQuestion) {
  const auto ask = [] {
    OdGePoint3d point;
    OdString text;
    kyedInitGet(RSG_OTHER, L"Base _Base");
    EXPECT_EQ(kyedGetPoint({}, L"?", point), RTKWORD);
    EXPECT_EQ(kyedGetInput(text), RTNORM);
    EXPECT_EQ(text, L"12");
    EXPECT_EQ(kyedGetString(L"?", text), RTNORM);
    EXPECT_EQ(text, L"");
    EXPECT_EQ(kyedGetPoint({}, L"?", point), RTNONE);
    EXPECT_EQ(kyedGetPoint({}, L"?", point), RTCAN);
  };
  EXPECT_THAT(runAsCommand(ask, R"(12 "" "" _Base)"), HasSubstr("expected a point, not \"_Base\""));
}

TEST_F(Input, DistancesAndAnglesMayBeGivenByPoints) {
  const auto ask = [] {
    double value = 0;
    // Without a base the distance takes two points: from 1,1 to 4,5 is 3 across and 4 up, so 5.
    // The first angle has its base at 1,1 and needs only 1,-7, straight below it, which is 270
    // degrees. The last answer, 180, is typed as a number.
    EXPECT_EQ(kyedGetDist({}, L"?", value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 5);
    EXPECT_EQ(kyedGetAngle(OdGePoint3d{1, 1}, L"?", value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 3 * kHalfPi);
    EXPECT_EQ(kyedGetAngle({}, L"?", value), RTNORM);
    EXPECT_DOUBLE_EQ(value, kPi);
  };
  runAsCommand(ask, "1,1 4,5 1,-7 180");
}

class Picking : public ConsoleTest {
 protected:
  OdDbObjectId pick(std::string_view answer) {
    OdDbObjectId picked;
    runAsCommand([&] { kyedEntSel(L"?", picked); }, answer);
    return picked;
  }

  // Hands back the selection and leaves the code of kyedSSGet in result_, which the next call
  // overwrites, so a test has to read it in between.
  SelectionSet select(std::wstring_view mode, std::string_view answers,
                      const SelectionOptions& options = {}) {
    SelectionSet selection;
    runAsCommand([&] { result_ = kyedSSGet(mode, selection, options); }, answers);
    return selection;
  }

  int result_ = 0;
};

TEST_F(Picking, ThePickBoxSuitsTheSizeOfTheDrawing) {
  const struct {
    std::string end, near, away;
  } cases[] = {{"0.1,0", "0.05,0.001", "0.05,0.02"}, {"10,0", "5,0.1", "5,1"}, {"5000,0", "5,1", "5,20"}};
  // The allowed distance grows with the drawing: one unit off misses the line of length 10 but
  // hits the one of length 5000.
  for (const auto& [end, near, away] : cases) {
    // NEW gives each case a drawing of its own, so that the line is LINE#1 again and alone sets
    // the size.
    run("NEW\nLINE 0,0 " + end + " \"\"");
    EXPECT_EQ(pick(near), id("LINE#1")) << near;
    EXPECT_EQ(errorNumber(), kErrnoNone);
    EXPECT_TRUE(pick(away).isNull()) << away;
    EXPECT_EQ(errorNumber(), kErrnoPickMissed);
  }
  pick("\"\"");
  EXPECT_EQ(errorNumber(), kErrnoEnter);
}

TEST_F(Picking, TakesTheNearestThenPlainGeometryThenTheUppermost) {
  run("-BEDIT B\nLINE 0,0 10,0 \"\"\nLINE 0,0.1 10,0.1 \"\"\nLINE 0,0 5,0 \"\"\nBPARAMETER _Linear 0,0 10,0 5,8 2");
  EXPECT_EQ(pick("7,0.04"), id("LINE#1"));
  EXPECT_EQ(pick("7,0.06"), id("LINE#2"));
  EXPECT_EQ(pick("10,0"), id("LINE#1"));
  EXPECT_EQ(pick("3,0"), id("LINE#3"));
  EXPECT_EQ(pick("0,6"), id("LINEARPARAMETERENTITY#1"));
}

TEST_F(Picking, WhatIsNotShownCanOnlyBeNamed) {
  run("LAYER Dark _Current\nCIRCLE 0,0 1\nLAYER Dark _Off");
  EXPECT_TRUE(pick("1,0").isNull());
  EXPECT_THAT(select(L"", "_Window -5,-5 5,5 \"\""), IsEmpty());
  EXPECT_EQ(pick("CIRCLE#1"), id("CIRCLE#1"));
}

TEST_F(Picking, ASelectionHoldsEachObjectOnceInTheOrderOfPicking) {
  run("CIRCLE 0,0 1\nLINE 0,0 9,0 \"\"\nLAYER Fixed _Current\nCIRCLE 20,0 1\nLAYER Fixed _Lock");
  const OdDbObjectId circle = id("CIRCLE#1"), line = id("LINE#1"), locked = id("CIRCLE#2");
  // The point hits the rim of the circle around 20,0, the name adds the line, and _All adds only
  // what is still missing, which puts the first circle last.
  EXPECT_THAT(select(L"", "21,0 LINE#1 _All \"\""), ElementsAre(locked, line, circle));
  EXPECT_THAT(select(L"", "_Window 2,2 -2,-2 \"\""), ElementsAre(circle));
  // The line runs on to 9,0, beyond the box, so crossing takes it and the window above does not.
  EXPECT_THAT(select(L"", "_Crossing 2,2 -2,-2 \"\""), ElementsAre(circle, line));
  EXPECT_THAT(select(L"_:L:C", "_All \"\""), ElementsAre(circle, line));
  EXPECT_THAT(select(L"", "_All \"\"", {.filter = {{RTDXF0, L"LINE"}}}), ElementsAre(line));
  // Cancelling also drops what _All had already gathered.
  EXPECT_THAT(select(L"", "_All ^C"), IsEmpty());
  EXPECT_EQ(result_, RTCAN);
  EXPECT_THAT(select(L"I", "_All \"\""), IsEmpty());
  EXPECT_EQ(result_, RTERROR);
}

TEST_F(Picking, ASinglePickTellsAKeywordAMissAndEnterApart) {
  run("CIRCLE 0,0 1");
  const SelectionOptions options{.addPrompt = L"?", .keywords = L"Remove Add _Remove Add"};
  OdString keyword;
  // Receives the global keyword: the typed "a" arrives as Add. The empty selection it returns
  // still counts as success, so the code is RTNORM.
  kyedSSSetKwordCallbackPtr([&](const OdString& typed) {
    keyword = typed;
    return SelectionSet();
  });
  EXPECT_THAT(select(L":S:$:K", "a", options), IsEmpty());
  EXPECT_EQ(result_, RTNORM);
  EXPECT_EQ(keyword, L"Add");
  EXPECT_THAT(select(L":S:$:K", "1,0", options), ElementsAre(id("CIRCLE#1")));

  // Both answers give RTERROR; only ERRNO tells a miss from Enter.
  for (const auto& [answer, expected] : {std::pair("50,50", kErrnoSelectionMissed), {"\"\"", kErrnoEnter}}) {
    select(L":S:$:K", answer, options);
    EXPECT_EQ(result_, RTERROR);
    EXPECT_EQ(errorNumber(), expected);
  }
}

class TestJig : public KyEdJig {
 public:
  // To be set before drag is called, since sampler calls it unconditionally.
  std::function<DragStatus()> sample;
  int updates = 0;

 private:
  DragStatus sampler() override {
    setKeywordList(L"Base Second _Base Second");
    return sample();
  }
  // The count is at least 1 after the increment, so this converts to true.
  bool update() override { return ++updates; }
  OdDbEntity* entity() override { return nullptr; }
};

TEST_F(Input, ADragAnswersTheStatusOfTheLastInput) {
  run("SETVAR UCSORG 10,0");
  TestJig jig;
  OdGePoint3d point;
  // Answers kNoChange whatever was typed. The value of drag can therefore only come from the last
  // input, and update is never called, which the count at the end confirms.
  jig.sample = [&] {
    jig.acquirePoint(point);
    return KyEdJig::kNoChange;
  };
  // With the origin moved to 10,0 the input 1,2 is the point 11,2. The later answers give no
  // point, so it must keep that value. "_S" names the second keyword and gives 2; input that
  // cannot be understood ends like a cancel.
  const std::pair<const char*, int> cases[] = {{"1,2", 0}, {"\"\"", -1}, {"_S", 2}, {"^C", -4}, {"what", -4}};
  for (const auto& [answer, status] : cases) {
    int dragged = 0;
    runAsCommand([&] { dragged = jig.drag(); }, answer);
    EXPECT_EQ(dragged, status) << answer;
    EXPECT_THAT(point, IsPoint(11, 2));
  }
  EXPECT_EQ(jig.updates, 0);
}

TEST_F(Input, AJigReadsTheTypedNumberWithoutAskingAgain) {
  TestJig jig;
  double distance = 0;
  OdString typed;
  jig.sample = [&] {
    // The single answer 4,5 serves both calls: as a point it lies 5 away from 1,1, and as a string
    // it is returned the way it was typed.
    const KyEdJig::DragStatus status = jig.acquireDist(distance, OdGePoint3d{1, 1});
    jig.acquireString(typed);
    return status;
  };
  EXPECT_THAT(runAsCommand([&] { EXPECT_EQ(jig.drag(), KyEdJig::kNormal); }, "4,5"), Not(HasSubstr("error")));
  EXPECT_DOUBLE_EQ(distance, 5);
  EXPECT_EQ(typed, L"4,5");
  EXPECT_EQ(jig.updates, 1);
}

TEST_F(Input, TypedAnglesAreInTheDrawingsAngleUnits) {
  const auto angle = [&](std::string_view answers, const BasePoint& base = {}) {
    double value = 0;
    runAsCommand([&] { EXPECT_EQ(kyedGetAngle(base, L"?", value), RTNORM); }, answers);
    return value;
  };
  const auto dragged = [&](std::string_view answer) {
    TestJig jig;
    double value = 0;
    jig.sample = [&] { return jig.acquireAngle(value); };
    runAsCommand([&] { EXPECT_EQ(jig.drag(), KyEdJig::kNormal); }, answer);
    return value;
  };
  EXPECT_DOUBLE_EQ(angle("90"), kHalfPi);
  // Typed angles are not brought into one turn: -450 degrees stays minus five quarter turns, and 7
  // radians below stays 7.
  EXPECT_DOUBLE_EQ(angle("-450"), -5 * kHalfPi);
  EXPECT_DOUBLE_EQ(dragged("90"), kHalfPi);
  run("SETVAR AUNITS 3");
  EXPECT_DOUBLE_EQ(angle("0.5"), 0.5);
  EXPECT_DOUBLE_EQ(angle("7"), 7);
  EXPECT_DOUBLE_EQ(dragged("0.5"), 0.5);
  // Points give the same direction in any units.
  EXPECT_DOUBLE_EQ(angle("1,1 1,3"), kHalfPi);
  // With a base one point is enough: -1,1 seen from the origin lies at 135 degrees.
  EXPECT_DOUBLE_EQ(angle("-1,1", OdGePoint3d{}), 3 * kHalfPi / 2);
}

using SdkServices = ConsoleTest;

TEST_F(SdkServices, EditorReactorsHearOfVariablesAlsoWhenUndone) {
  struct Listener : OdEditorReactor {
    void sysVarChanged(const OdString& name, bool) override { names.push_back(name); }
    OdArray<OdString> names;
  } listener;
  odedEditor().addReactor(&listener);
  // The undo takes back only the second SETVAR, hence FILLMODE twice. Names arrive in capitals
  // however they were typed.
  run("SETVAR bvmode 1\nSETVAR fillmode 0\nU");
  // The listener is a local object, so it has to be taken off before it goes out of scope.
  odedEditor().removeReactor(&listener);
  EXPECT_THAT(listener.names, ElementsAre(L"BVMODE", L"FILLMODE", L"FILLMODE"));
}

TEST_F(SdkServices, TheScreenFollowsPanAndZoomButDisplayCoordinatesDoNot) {
  openWorkingViewport(OdDb::kForWrite)->setView({.center = {100, 50}, .height = 10, .width = 15});
  // The screen is as wide as a picture, 3 : 2.
  EXPECT_THAT(*readSysVar<OdGePoint3d>(L"VSMIN"), IsPoint(92.5, 45));
  EXPECT_THAT(*readSysVar<OdGePoint3d>(L"VSMAX"), IsPoint(107.5, 55));
  EXPECT_THAT(tztfWcs2Dcs() * OdGePoint3d(3, 4), IsPoint(3, 4));
  // A quarter turn of twist does reach display coordinates: 3,4 becomes -4,3.
  openWorkingViewport(OdDb::kForWrite)->setView({.height = 10, .twist = kHalfPi});
  EXPECT_THAT(tztfWcs2Dcs() * OdGePoint3d(3, 4), IsPoint(-4, 3));
}

TEST_F(SdkServices, CloningIgnoresLocksAndFailsAsAWhole) {
  run("LINE 0,0 1,0 \"\"\nCIRCLE 0,0 1\nLAYER 0 _Lock");
  const OdDbObjectIdArray originals{id("LINE#1"), id("CIRCLE#1")};
  const OdDbObjectId space = database().getModelSpaceId();
  OdDbObjectIdArray copies;
  // An x axis of length 2 makes the call fail, and the count of 2 shows that neither object was
  // copied on its own.
  EXPECT_EQ(tzdbSmartCloneToDb(database(), originals, {.xAxis = {2, 0, 0}}, copies, space), RTERROR);
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(tzdbSmartCloneToDb(database(), originals, OdGeMatrix3d::translation({0, 5}), copies, space),
            RTNORM);
  EXPECT_THAT(copies, ElementsAre(id("LINE#2"), id("CIRCLE#2")));
  EXPECT_THAT(open<OdDbLine>("LINE#2")->endPoint(), IsPoint(1, 5));
}

}  // namespace
