/*
 * Draws elements into a recorder and checks the primitives that come out: their points, colours,
 * texts and order. Settings reach the drawing code through system variables, which the tests set
 * by command beforehand. Two helpers sort the recording, one picking value set marks by their grey
 * colour and the other picking dots by their coinciding ends. Many tests work at a limit, such as
 * a run of marks with no end, a circle with too many dots or a primitive that fails. One test goes
 * through a whole SVG file instead of the recorder.
 */
#include <set>
#include <sstream>

#include "entities/ElementDimension.h"
#include "entities/ElementDrawing.h"
#include "kit/gi/Screen.h"
#include "sdk/Editor.h"
#include "sdk/SystemVariables.h"
#include "src/entities/ElementTest.h"
#include "support/RecordingWorldDraw.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ElementDrawingTest = ElementTest;
using enum ValSetType;

// Marks carry no label of their own in the recording and are told from the dimension by colour
// alone. A test that uses this must not draw the parameter itself in the same grey.
OdArray<Primitive> marksOf(const RecordingWorldDraw& recording) {
  OdArray<Primitive> marks = recording.primitives;
  std::erase_if(marks, [](const Primitive& primitive) { return primitive.traits.color() != kColorGrey; });
  return marks;
}

// A dot is recorded as a polyline that ends where it starts. A closed outline drawn as a polyline
// would be counted too.
OdGePoint3dArray dotsOf(const OdDbEntity& entity) {
  RecordingWorldDraw recording;
  entity.worldDraw(recording);
  OdGePoint3dArray dots;
  for (const Primitive& line : recording.all(Primitive::kPolyline)) {
    if (line.points.front() == line.points.back()) dots.push_back(line.points.front());
  }
  return dots;
}

TEST_F(ElementDrawingTest, ColoursComeFromTheirVariable) {
  const auto traitsFor = [&](const std::string& color) {
    run("SETVAR BPARAMETERCOLOR " + color);
    RecordingWorldDraw recording;
    // Colour 3 is set beforehand so that ByBlock can be seen to leave the traits as they are.
    recording.subEntityTraits().setColor(3);
    Linear::setParameterColor(recording);
    return recording.subEntityTraits();
  };
  EXPECT_EQ(traitsFor("5").color(), 5);
  EXPECT_EQ(traitsFor("ByBlock").color(), 3);
  EXPECT_EQ(traitsFor("BYLAYER").color(), 7);
  // A name that is not known gives colour 0.
  EXPECT_EQ(traitsFor("mauve").color(), 0);
  // A component keeps its low byte, so 266 becomes 266 - 256 = 10, and the components left out are
  // 0.
  EXPECT_EQ(traitsFor("rgb:266").trueColor(), (RgbColor{10, 0, 0}));
  EXPECT_EQ(traitsFor("RGB:10,20,30").trueColor(), (RgbColor{10, 20, 30}));

  // The variable still holds the last value tried, so a whole parameter must come out in that
  // colour.
  RecordingWorldDraw recording;
  makeObject<Linear>()->worldDraw(recording);
  for (const Primitive& primitive : recording.primitives) {
    EXPECT_EQ(primitive.traits.trueColor(), (RgbColor{10, 20, 30}));
  }
}

TEST_F(ElementDrawingTest, FontCodesWrapPlainText) {
  EXPECT_EQ(getFontText(L"Sans Bold Italic", L"a", 2.5), LR"({\fSans|b1|i1|c134|p2;\H2.500000;a})");
  EXPECT_EQ(getFontText(L"Sans Italic", L"a", 1), LR"({\fSans|b0|i1|c134|p2;\H1.000000;a})");
  // Height 0 writes no height code and leaves the style word in the font name, with the bold flag
  // off. With a height, Bold and Italic move from the name into the flags.
  EXPECT_EQ(getFontText(L"Sans Bold", L"a", 0), LR"({\fSans Bold|b0|i0|c134|p2;a})");
  EXPECT_EQ(getFontText(L"Sans Bold", L"a", 1), LR"({\fSans|b1|i0|c134|p2;\H1.000000;a})");
  // A name ending in .shx, in either case, takes the \F code and no style flags.
  EXPECT_EQ(getFontText(L"txt.shx", L"a", 0), LR"({\Ftxt.shx;a})");
  EXPECT_EQ(getFontText(L"txt.SHX", L"a", 1), LR"({\Ftxt.SHX;\H1.000000;a})");

  RecordingWorldDraw recording;
  // The label has codes and braces of its own, which must reach the drawing unchanged.
  drawLabel(recording, LR"({a}\H99;b)", {}, 2);
  EXPECT_THAT(recording.texts(), ElementsAre(LR"({a}\H99;b)"));
}

TEST_F(ElementDrawingTest, TheAlertIconCanBeHit) {
  const OdDbObjectId point = add<Point>();
  EXPECT_FALSE(read(point)->InExIcon({0, 0}));
  run("SETVAR BPARAMETERSIZE 3");
  RecordingWorldDraw recording;
  read(point)->worldDraw(recording);
  EXPECT_EQ(recording.all(Primitive::kPolygon).size(), 7u);
  // The tile covers 3 to 7, and the margin is 2.
  EXPECT_TRUE(read(point)->InExIcon({1, 8.99}));
  // The limits are 3 - 2 = 1 and 7 + 2 = 9. This probe and the next each miss one of them by 0.01.
  EXPECT_FALSE(read(point)->InExIcon({0.99, 5}));
  EXPECT_FALSE(read(point)->InExIcon({5, 9.01}));
}

TEST_F(ElementDrawingTest, ADimensionAndItsMarksLieOnOppositeSidesAndLeaveTheVariablesAlone) {
  run("SETVAR DIMASZ 7");
  // Drawing sets dimension variables for a while. The revision is noted to show that this leaves
  // no trace in the undo log, even inside a step.
  const std::uint32_t revision = database().undoLog().revision();
  const auto linear = makeObject<Linear>();
  linear->restoreLabel(L"Width");
  linear->setVSDistanceMin(2);
  for (const double side : {1, -1}) {
    linear->setLabelOffset(5 * side);
    RecordingWorldDraw recording;
    step([&] { linear->worldDraw(recording); });
    EXPECT_TRUE(recording.hasLine({0, 5 * side}, {10, 5 * side}));
    // With the dimension line at y = 5 the mark for the minimum 2 stands at x = 2 from y = -1 to
    // -3, on the other side. For side -1 all signs turn round.
    EXPECT_TRUE(recording.hasLine({2, -side}, {2, -3 * side}));
    EXPECT_THAT(marksOf(recording).back().points, ElementsAre(IsPoint(2, -2 * side), IsPoint(4, -2 * side)));
    EXPECT_THAT(recording.texts(), ElementsAre(L"Width"));
  }
  EXPECT_EQ(readSysVar<double>(L"DIMASZ"), 7);
  EXPECT_EQ(database().undoLog().revision(), revision);

  // The first variable turns the marks off. The second lets the text turn with the dimension, here
  // by a right angle.
  run("SETVAR BTMARKDISPLAY 0\nSETVAR BPTEXTHORIZONTAL 0");
  linear->setAngle(kHalfPi);
  RecordingWorldDraw recording;
  linear->worldDraw(recording);
  EXPECT_THAT(marksOf(recording), IsEmpty());
  EXPECT_NEAR(recording.all(Primitive::kText).at(0).text.rotation, kHalfPi, kTestTolerance);
}

TEST_F(ElementDrawingTest, TheDimensionVariablesGoBackWithTheTextPlacementLast) {
  struct Listener : OdEditorReactor {
    // Other variables may change as well and are left out, so the list shows just the order of
    // these three.
    void sysVarChanged(const OdString& name, bool) override {
      if (name == L"DIMTAD" || name == L"DIMASZ" || name == L"DIMTXT") names.push_back(name);
    }
    OdArray<OdString> names;
  } listener;
  run("SETVAR DIMTAD 0\nSETVAR DIMASZ 7\nSETVAR DIMTXT 9");
  odedEditor().addReactor(&listener);
  RecordingWorldDraw recording;
  makeObject<Linear>()->worldDraw(recording);
  // The listener is a local object, so the editor must let go of it before the test ends.
  odedEditor().removeReactor(&listener);
  // Each name appears twice, once when the drawing sets it and once when it is put back. DIMTAD is
  // set first and restored last.
  EXPECT_THAT(listener.names, ElementsAre(L"DIMTAD", L"DIMASZ", L"DIMTXT", L"DIMASZ", L"DIMTXT", L"DIMTAD"));
  EXPECT_EQ(readSysVar<std::int16_t>(L"DIMTAD"), 0);
}

TEST_F(ElementDrawingTest, DistanceMarks) {
  // Returns the x of the first point of each mark, in drawing order, for a dimension from 0 to 10.
  const auto places = [](const ValueSet& set, bool signedList = true) {
    RecordingWorldDraw recording;
    drawDim(recording, DistanceDimension{{0, 0}, {10, 0}, 5}, L"", 1, set, signedList);
    OdArray<double> xs;
    for (const Primitive& mark : marksOf(recording)) xs.push_back(mark.points.front().x);
    return xs;
  };
  EXPECT_THAT(places({}), IsEmpty());
  EXPECT_THAT(places({kNone, 0, 2, true, 8}), ElementsAre(2, 8, 2));
  // Steps are counted from the present distance 10, not from the minimum: 8.5 is above the maximum
  // 8, then come 7, 5.5, 4 and 2.5, and 1 would be below 2.
  EXPECT_THAT(places({kIncrement, 1.5, 2, true, 8}), ElementsAre(7, 5.5, 4, 2.5));
  // Here the steps go up from 10, to 14 and 18.
  EXPECT_THAT(places({kIncrement, 4, 11, true, 18}), ElementsAre(10, 14, 18));
  EXPECT_THAT(places({.kind = kList, .list = {-2, 3, 12}}), ElementsAre(10, -2, 3, 12));
  // Without a signed list the negative entry is dropped, while 0 stays.
  EXPECT_THAT(places({.kind = kList, .list = {-2, 0, 12}}, false), ElementsAre(10, 0, 12));

  // With no maximum the run stops at the right edge of the screen. The last mark lies less than
  // one step of 4 from it, or another would have fitted.
  const double screenEdge = readSysVar<OdGePoint3d>(L"VSMAX")->x;
  EXPECT_THAT(places({kIncrement, 4}).back(),
              testing::AllOf(testing::Le(screenEdge), testing::Gt(screenEdge - 4)));

  // Runs that would never end.
  EXPECT_THAT(places({kIncrement, 1e-9, 0, true, 20}), IsEmpty());
  // Between 0 and 20 a step of 1e-9 means 2e10 marks. Such a run is left out altogether, not cut
  // short, and the same holds when the screen sets the end.
  EXPECT_THAT(places({kIncrement, 1e-9}), IsEmpty());
  EXPECT_THAT(places({kIncrement, 1, -1e300, true, HUGE_VAL}), IsEmpty());
}

// Marks without a maximum run on to the edge of the screen, which is the edge of the picture.
TEST_F(ElementDrawingTest, OpenEndedMarksStopAtTheEdgeOfThePicture) {
  run(R"(LINE 0,-20 0,20 ""
         BPARAMETER _Linear _Name Span 0,0 10,0 5,3 1
         SET @Span ValueSetType 1
         SET @Span ValueSetIncrement 2
         SVG )" +
      path("marks.svg"));
  // Each mark crosses the dimension line upright, in the grey of colour 8.
  const std::string svg = fileContents(path("marks.svg"));
  // The marks are collected from the first grey group up to the next group. If no group follows,
  // the length wraps round and substr takes the rest of the text.
  const std::size_t group = svg.find(R"(<g fill="none" stroke="#808080">)");
  ASSERT_NE(group, std::string::npos);
  std::istringstream marks(svg.substr(group, svg.find("<g ", group + 1) - group));
  // The set sorts the places and drops repeats, so its first two entries give the spacing.
  std::set<double> xs;
  for (std::string word; marks >> word;) {
    // The prefix points=" has 8 characters, so the number starts at 8, and stod stops at the comma
    // after x.
    if (word.starts_with("points=\"")) xs.insert(std::stod(word.substr(8)));
  }
  ASSERT_GE(xs.size(), 3U);
  const double spacing = *std::next(xs.begin()) - *xs.begin();
  EXPECT_GE(*xs.begin(), 0);
  EXPECT_LE(*xs.rbegin(), kScreenWidth);
  // If the last mark were a whole spacing or more from the edge, another would have fitted into
  // the picture.
  EXPECT_GT(*xs.rbegin(), kScreenWidth - spacing);
}

TEST_F(ElementDrawingTest, AngleMarks) {
  const auto degrees = [](double angle, double increment, double minimum, double maximum) {
    RecordingWorldDraw recording;
    drawAngleMarks(recording, {.radius = 5, .angle = toRadians(angle)}, 1,
                   {kIncrement, toRadians(increment), toRadians(minimum), true, toRadians(maximum)});
    OdArray<double> marks;
    for (const Primitive& mark : marksOf(recording)) {
      // Rounded to whole degrees to be free of floating point noise, and then reduced so that 360
      // reads as 0.
      marks.push_back(std::fmod(std::round(toDegrees(mark.points.back().asVector().angle())), 360));
    }
    return marks;
  };
  // Marks start at the present angle, go up to the maximum and then down to the minimum: 90, 135,
  // 180, then 45, 0.
  EXPECT_THAT(degrees(90, 45, 0, 180), ElementsAre(90, 135, 180, 45, 0));
  // The range from 270 to 90 passes through 0, so the steps down from 30 are 330 and 270.
  EXPECT_THAT(degrees(30, 60, 270, 90), ElementsAre(30, 90, 330, 270));
  EXPECT_THAT(degrees(-30, 60, 270, 90), ElementsAre(330, 30, 90, 270));
  // A step of 1e-7 degrees would give 3.6e9 marks on a full turn, so none is drawn.
  EXPECT_THAT(degrees(90, 1e-7, 0, 360), IsEmpty());
}

TEST_F(ElementDrawingTest, DottedLinesAndCirclesAreBounded) {
  const auto heights = [](auto parameter, double length) {
    parameter->setEndPoint({0, length});
    OdArray<double> ys;
    for (const OdGePoint3d& dot : dotsOf(*parameter)) ys.push_back(dot.y);
    return ys;
  };
  // Inner dots lie at 4, 12 and so on, 8 apart, and keep 4 clear of the end. At 16 the dot at 12
  // just fits; at 15.9 the limit is 11.9 and it goes.
  EXPECT_THAT(heights(makeObject<Alignment>(), 16), ElementsAre(16, -16, -4, 4, -12, 12));
  EXPECT_THAT(heights(makeObject<Alignment>(), 15.9), ElementsAre(15.9, -15.9, -4, 4));
  EXPECT_THAT(heights(makeObject<Alignment>(), 1e5), ElementsAre(1e5, -1e5));
  EXPECT_THAT(heights(makeObject<Flip>(), 8), ElementsAre(0, 8, -8, -4, 4));

  const auto rotation = makeObject<Rotation>();
  // At radius 100 the circumference 628.3 holds 78.5 spacings of 8, which gives 79 dots. A small
  // circle still gets 4, and a huge one is capped at 20000.
  for (const auto& [radius, dots] : {std::pair(1.0, 4), {100, 79}, {1e6, 20000}}) {
    rotation->setRadius(radius);
    EXPECT_EQ(countOf(dotsOf(*rotation)), dots);
  }
}

TEST_F(ElementDrawingTest, ADotThatFailsLeavesOutNothingElse) {
  const auto pointsDrawn = [](const OdDbEntity& entity, bool dotsFail) {
    RecordingWorldDraw recording;
    recording.dotsFail = dotsFail;
    EXPECT_TRUE(entity.worldDraw(recording));
    OdArray<OdGePoint3dArray> points;
    for (const Primitive& primitive : recording.primitives) points.push_back(primitive.points);
    return points;
  };
  const auto rotation = makeObject<Rotation>();
  const auto alignment = makeObject<Alignment>();
  alignment->setEndPoint({0, 16});
  const auto flip = makeObject<Flip>();
  flip->setEndPoint({0, 8});
  flip->restoreLabel(L"Side");
  // The list type is spelled out because the three pointers have different classes. They are plain
  // pointers, and the smart pointers above keep the objects alive.
  for (const OdDbEntity* entity :
       std::initializer_list<const OdDbEntity*>{rotation.get(), alignment.get(), flip.get()}) {
    SCOPED_TRACE(toUtf8(entity->isA()->name()));
    const OdArray<OdGePoint3dArray> drawn = pointsDrawn(*entity, false);
    // Makes sure that there is something besides dots, which an early return after a failed dot
    // would lose.
    EXPECT_GT(countOf(drawn), countOf(dotsOf(*entity)));
    EXPECT_TRUE(pointsDrawn(*entity, true) == drawn);
  }
  // The circle of radius 1 has its four dots, and the "x" of size 1 at the centre follows them.
  RecordingWorldDraw recording;
  recording.dotsFail = true;
  rotation->worldDraw(recording);
  EXPECT_EQ(countOf(dotsOf(*rotation)), 4);
  EXPECT_TRUE(recording.hasLine({-1, -1}, {1, 1}) && recording.hasLine({1, -1}, {-1, 1}));
}

TEST_F(ElementDrawingTest, TheLeaderOfAPointRunsAlongTheLongerAxis) {
  struct Case {
    OdGePoint3d label, firstBend, secondBend;
    double rotation;
    OdDb::TextHorzMode mode;
  };
  // The second bend lies 4 before the label on the longer axis and the first 8 before it, as in
  // 100, 96, 92. At a length of 10 the first is only 6 before it. For (20, 20), where both are
  // equal, the vertical axis wins.
  const Case cases[] = {
      {{100, 10}, {92, 0}, {96, 10}, 0, OdDb::kTextLeft},
      {{-10, 1}, {-4, 0}, {-6, 1}, 0, OdDb::kTextRight},
      {{10, -100}, {0, -92}, {10, -96}, kHalfPi, OdDb::kTextRight},
      {{20, 20}, {0, 12}, {20, 16}, kHalfPi, OdDb::kTextLeft},
  };
  for (const auto& [label, firstBend, secondBend, rotation, mode] : cases) {
    const auto point = makeObject<Point>();
    point->setLabelPosition(label);
    point->restoreLabel(L"At");
    RecordingWorldDraw recording;
    point->worldDraw(recording);
    EXPECT_TRUE(recording.hasLine({}, firstBend) && recording.hasLine(firstBend, secondBend) &&
                recording.hasLine(secondBend, label))
        << testing::PrintToString(label);
    // The label is drawn after the leader, so it is the last primitive.
    EXPECT_EQ(recording.primitives.back().text.rotation, rotation);
    EXPECT_EQ(recording.primitives.back().text.horizontalMode, mode);
  }
}

TEST_F(ElementDrawingTest, AGripIsFilledAsTheDrawingSaysAndOutlined) {
  run("SETVAR BGRIPOBJSIZE 10");
  for (const bool filled : {true, false}) {
    run(filled ? "SETVAR FILLMODE 1" : "SETVAR FILLMODE 0");
    RecordingWorldDraw recording;
    makeObject<Lookup>()->createGrip()->worldDraw(recording);
    ASSERT_EQ(recording.primitives.size(), 2u);
    // The corners lie on a circle of radius 15, one and a half times the grip size of 10: half the
    // width is 15 times sqrt(3) / 2, and the base is at 7.5.
    const double halfWidth = 7.5 * std::sqrt(3);
    EXPECT_THAT(recording.primitives[0].points,
                ElementsAre(IsPoint(0, -15), IsPoint(halfWidth, 7.5), IsPoint(-halfWidth, 7.5)));
    EXPECT_EQ(recording.primitives[0].traits.fillType(), filled ? kOdGiFillAlways : kOdGiFillNever);
    EXPECT_EQ(recording.primitives[1].traits.color(), kColorForeground);
  }
}

}  // namespace
