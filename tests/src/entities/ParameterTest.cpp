// The values of parameters: geometry, labels, value sets and their filed form.
#include "common/ElementClasses.h"
#include "entities/grips/DirectedGripEntity.h"
#include "entities/grips/KyDbBlockVisibilityGripEntity.h"
#include "src/entities/ElementTest.h"

using testing::DoubleNear;
using testing::ElementsAre;

namespace {

using ParameterTest = ElementTest;

auto IsAbout(double value) { return DoubleNear(value, kTestTolerance); }
// Expected angles are written in degrees, while the getters they are compared with return radians.
auto IsDegrees(double degrees) { return IsAbout(toRadians(degrees)); }

// A point's place in the result is also the index that moveGripPointsAt() takes for it.
OdGePoint3dArray gripPointsOf(const OdDbEntity& entity) {
  OdGePoint3dArray points;
  entity.getGripPoints(points);
  return points;
}

TEST_F(ParameterTest, GripPointsMoveAsEachKindSays) {
  // One grip of a newly created parameter is moved by the offset; points holds where all its grips
  // must be afterwards.
  struct Case {
    const OdRxClass* rxClass;
    int index;
    OdGeVector3d offset;
    OdGePoint3dArray points;
  };
  // A move that would make a length zero is refused: Linear's start moved by (10, 0) would meet
  // the end, so nothing changes. A linear label keeps only the part across the line, so (7, -3)
  // takes it from (5, 0) to (5, -3). Rotation's base point moved by (-4, 0) gives radius 3, and
  // the label, 1 further out, goes to (0, 4). A Point label dropped on its point loses its grip.
  const Case cases[] = {
      {Linear::desc(), 0, {2, 0}, {{2, 0}, {10, 0}, {6, 0}}},
      {Linear::desc(), 0, {10, 0}, {{0, 0}, {10, 0}, {5, 0}}},
      {Linear::desc(), 1, {-10, 0}, {{0, 0}, {10, 0}, {5, 0}}},
      {Linear::desc(), 2, {7, -3}, {{0, 0}, {10, 0}, {5, -3}}},
      {XY::desc(), 0, {10, 1}, {{0, 0}, {10, 10}, {0, 10}, {10, 0}, {5, -1}, {11, 5}}},
      {XY::desc(), 1, {0, -20}, {{0, 0}, {10, -10}, {0, -10}, {10, 0}, {5, 1}, {11, -5}}},
      {XY::desc(), 1, {-20, -20}, {{0, 0}, {-10, -10}, {0, -10}, {-10, 0}, {-5, 1}, {-11, -5}}},
      {XY::desc(), 2, {5, 5}, {{5, 0}, {10, 15}, {5, 15}, {10, 0}, {7.5, -1}, {11, 7.5}}},
      {XY::desc(), 3, {2, 4}, {{0, 4}, {12, 10}, {0, 10}, {12, 4}, {6, 3}, {13, 7}}},
      {XY::desc(), 4, {9, -2}, {{0, 0}, {10, 10}, {0, 10}, {10, 0}, {5, -3}, {11, 5}}},
      {XY::desc(), 5, {2, 9}, {{0, 0}, {10, 10}, {0, 10}, {10, 0}, {5, -1}, {13, 5}}},
      {Rotation::desc(), 0, {1, 1}, {{1, 1}, {2, 1}, {1, 3}}},
      {Rotation::desc(), 1, {-4, 0}, {{0, 0}, {-3, 0}, {0, 4}}},
      {Rotation::desc(), 1, {-1, 0}, {{0, 0}, {1, 0}, {0, 2}}},
      {Rotation::desc(), 2, {-1, -1}, {{0, 0}, {1, 0}, {-1, 1}}},
      {Point::desc(), 0, {1, 1}, {{1, 1}, {12, 4}}},
      {Point::desc(), 1, {-12, -4}, {{0, 0}}},
      {Alignment::desc(), 0, {0, -1}, {{0, -1}, {0, 0}, {0, -2}}},
      {Alignment::desc(), 2, {1, 0}, {{0, 0}, {-1, 1}, {1, -1}}},
      {Flip::desc(), 0, {2, 0}, {{2, 0}, {2, 1}, {2, -1}, {2, 1}}},
      {Flip::desc(), 1, {0, -1}, {{0, 0}, {0, 1}, {0, -1}, {0, 1}}},
      {Flip::desc(), 3, {2, 0}, {{0, 0}, {0, 1}, {0, -1}, {2, 1}}},
  };
  for (const auto& [rxClass, index, offset, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::tuple(rxClass->name(), index, offset)));
    const auto parameter = rxClass->create().as<Parameter>();
    // The number of grips is the first index past the end.
    const int beyond = countOf(gripPointsOf(*parameter));
    // The bad index is reported, yet the valid one still moves, and just once though it is given
    // twice: Linear's start ends at (2, 0), not (4, 0).
    EXPECT_EQ(parameter->moveGripPointsAt({index, beyond, index}, offset), eInvalidInput);
    // With no valid index in the list, nothing may move; the points read next would show it.
    EXPECT_EQ(parameter->moveGripPointsAt({-1}, offset), eInvalidInput);
    const OdGePoint3dArray points = gripPointsOf(*parameter);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_THAT(points[i], IsNear(expected[i]));
  }
}

TEST_F(ParameterTest, SnapPoints) {
  const std::pair<const OdRxClass*, OdGePoint3dArray> cases[] = {
      {Polar::desc(), {{0, 0}, {10, 0}}},
      {XY::desc(), {{0, 0}, {10, 10}, {10, 0}}},
      {Rotation::desc(), {{0, 0}, {1, 0}, {0, 2}, {0, 1}}},
      {Point::desc(), {{0, 0}, {12, 4}}},
      {Flip::desc(), {{0, 0}, {0, 1}, {0, -1}}},
      {Visibility::desc(), {{0, 0}}},
  };
  for (const auto& [rxClass, nodes] : cases) {
    OdGePoint3dArray points;
    const auto parameter = rxClass->create().as<Parameter>();
    // The three calls append to one array, so it holds the listed points and then one more at the
    // origin. Rotation's (0, 1) is no grip point: it lies at radius 1 in the direction of the
    // label.
    for (const auto mode : {OdDb::kOsModeNode, OdDb::kOsModeEnd, OdDb::kOsModeIns}) {
      parameter->getOsnapPoints(mode, points);
    }
    ASSERT_EQ(points.size(), nodes.size() + 1);
    for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_THAT(points[i], IsNear(nodes[i]));
    EXPECT_THAT(points.back(), IsPoint(0, 0));
  }
}

TEST_F(ParameterTest, AVisibilityGripRegistersItsClassWhenThatIsMissing) {
  // With its class taken out of the registry, the grip can only report a class if createGrip()
  // registers it again.
  findElementClass(KyDbBlockVisibilityGripEntity::desc())->rxUninit();
  EXPECT_NE(makeObject<Visibility>()->createGrip()->isA(), nullptr);
}

TEST_F(ParameterTest, ALinearParameterKeepsItsEndsApart) {
  const auto placed = makeObject<Linear>();
  // This parameter was never added to the block. Setting its position brings the end along and
  // leaves the two 1e-6 apart, not at the old end (10, 0).
  placed->setPosition({1, 1, 5});
  EXPECT_THAT(placed->getDistance(), IsAbout(1e-6));
  // From (1, 1, 5) to (4, 5, 7) is (3, 4, 2), a distance of sqrt(29) with z counted. Turning to 90
  // degrees lays that whole length along y, and the end keeps its own z of 7.
  placed->setEndPosition({4, 5, 7});
  placed->setAngle(kHalfPi);
  EXPECT_THAT(placed->getEndPosition(), IsPoint(1, 1 + std::sqrt(29), 7));

  change<Linear>(add<Linear>(), [](Linear& linear) {
    // In the block, by contrast, the start may not move onto the end at (10, 0), nor the end onto
    // the start. The distances in the loop are refused as well, so the points stay as they were.
    linear.setPosition({10, 0});
    linear.setEndPosition({0, 0});
    for (const double distance : {1e-6, 0.0, -5.0, HUGE_VAL}) linear.setDistance(distance);
    EXPECT_THAT(gripPointsOf(linear), ElementsAre(IsPoint(0, 0), IsPoint(10, 0), IsPoint(5, 0)));
    linear.setDistance(20);
    // Only the offset across the line counts: the label stays halfway along the 20 units, at x =
    // 10, and takes y = 3.
    linear.setLabelPosition({-7, 3});
    EXPECT_THAT(gripPointsOf(linear), ElementsAre(IsPoint(0, 0), IsPoint(20, 0), IsPoint(10, 3)));
  });
}

TEST_F(ParameterTest, XYDistancesKeepTheirSide) {
  const auto xy = makeObject<XY>();
  // An end at (20, 0) would leave no y distance, so it is refused and y is still 10 in the next
  // check.
  xy->setEndPosition({20, 0});
  // A negative distance crosses to the other side of the base, from x = 10 to -5. The positive 7
  // that follows keeps the side reached, which gives -7.
  xy->setXDistance(-5);
  EXPECT_THAT(xy->getEndPosition(), IsPoint(-5, 10));
  xy->setXDistance(7);
  xy->setYDistance(2);
  EXPECT_THAT(xy->getEndPosition(), IsPoint(-7, 2));
}

TEST_F(ParameterTest, RotationAnglesCountFromTheBaseDirection) {
  const auto rotation = makeObject<Rotation>();
  // The base direction turns to 90 degrees while the label stays in its own direction, also 90, so
  // the angle between them drops to 0.
  rotation->setBasePoint({0, 3});
  EXPECT_THAT(rotation->getBaseAngle(), IsDegrees(90));
  EXPECT_THAT(rotation->getAngle(), IsDegrees(0));
  // The label now points along 0 degrees, which is 270 counted from the base at 90. It lies 5 from
  // the centre and the radius is 3, so the offset is 2.
  rotation->setLabelPoint({5, 0});
  EXPECT_THAT(rotation->getAngle(), IsDegrees(270));
  EXPECT_THAT(rotation->getLabelOffset(), IsAbout(2));
  // A negative radius puts the base point on the opposite side of the centre.
  rotation->setRadius(-2);
  EXPECT_THAT(rotation->getBasePoint(), IsPoint(0, -2));
  // 7 is more than a whole turn and comes back as about 0.717, whereas -1 below is kept as it is.
  rotation->setAngle(7);
  EXPECT_THAT(rotation->getAngle(), IsAbout(7 - kTwoPi));
  rotation->setAngle(-1);
  // The mirror plane is y = 1, so the base point goes from (0, -2) to (0, 4). The angle keeps its
  // sign under the reflection.
  rotation->transformBy(OdGeMatrix3d::mirroring({0, 1}, OdGePoint3d{1, 1}));
  EXPECT_THAT(rotation->getBasePoint(), IsPoint(0, 4));
  EXPECT_EQ(rotation->getAngle(), -1);
}

TEST_F(ParameterTest, AnAxisMovesWholeAndTurnsItsGrip) {
  const OdDbObjectId alignment = add<Alignment>(), flip = add<Flip>();
  // The direction is read from the grip, a separate object, so these checks show that a change of
  // the parameter reaches it once the step is committed.
  const auto direction = [](OdDbObjectId id) {
    return read<DirectedGripEntity>(read(id)->getGripObjectId(0))->getDirection();
  };
  EXPECT_THAT(direction(alignment), IsVector(0, 1));
  change<Alignment>(alignment, [](Alignment& parameter) {
    parameter.setAngle(0);
    parameter.setPosition({5, 5});
    EXPECT_THAT(parameter.getEndPoint(), IsPoint(6, 5));
    // An end on the position would leave no axis. It is refused, so the direction stays (1, 0).
    parameter.setEndPoint({5, 5});
    parameter.setAlignmentType(Alignment::AlignmentType::kTangent);
  });
  EXPECT_THAT(direction(alignment), IsVector(1, 0));
  change<KyDbBlockGripEntity>(read(alignment)->getGripObjectId(0), [](KyDbBlockGripEntity& grip) {
    // The offset of 2 lengthens the grip's direction from 1 to 3 without turning it.
    grip.setOffset({0, -2});
  });
  EXPECT_THAT(direction(alignment), IsVector(3, 0));

  change<Flip>(flip, [](Flip& parameter) {
    parameter.setAngle(kPi);
    parameter.setPosition({5, 5});
    parameter.setEndPoint({5, 5});
    // Neither setAngle() nor setPosition() takes the label along, unlike a move of grip 0, which
    // shifts it with the axis.
    EXPECT_THAT(parameter.getLabelPosition(), IsPoint(0, 1));
  });
  EXPECT_THAT(direction(flip), IsVector(-1, 0));
}

TEST_F(ParameterTest, LabelsAreUniqueInAnyCase) {
  // Renaming the label frees 距离1, which the Polar added next takes together with 角度1.
  change<Linear>(add<Linear>(), [](Linear& linear) { linear.setLabel(L"Width"); });
  add<Polar>();
  const auto polar = makeObject<Polar>();
  polar->initParam();
  // Each of these is refused: an empty text, Width in other case, the angle label of the Polar in
  // the block, and this parameter's own distance label. It therefore keeps the 角度2 it got from
  // initParam().
  for (const OdString label : {L"", L"WIDTH", L"角度1", L"距离2"}) polar->setAngleLabel(label);
  EXPECT_EQ(polar->getName(), L"极轴1");
  EXPECT_EQ(polar->getLabelName(0), L"距离2");
  EXPECT_EQ(polar->getLabelName(1), L"角度2");
}

TEST_F(ParameterTest, ANewLabelTakesTheFirstNumberThatIsFree) {
  // Only 距离1 and 距离3 use up a number here. Forms such as 02, +2 and 2a do not stand for 2, and the
  // twenty-digit number must not upset the search by overflowing. So 2 is free, and after it 4.
  for (const OdString label :
       {L"距离1", L"距离3", L"距离02", L"距离+2", L"距离2a", L"距离99999999999999999999"}) {
    change<Linear>(add<Linear>(), [&](Linear& linear) { linear.setLabel(label); });
  }
  EXPECT_EQ(read<Linear>(add<Linear>())->getLabelName(0), L"距离2");
  EXPECT_EQ(read<Linear>(add<Linear>())->getLabelName(0), L"距离4");
}

// The editor keeps the texts in use from one look-up to the next, so it must follow each change of them.
TEST_F(ParameterTest, ATextGoesFreeWhenItsElementChangesItOrGoesAndIsTakenAgainWhenItComesBack) {
  const OdDbObjectId first = add<Linear>(), second = add<Linear>();
  const OdString firstName = read<Linear>(first)->getName();
  EXPECT_EQ(read<Linear>(second)->getLabelName(0), L"距离2");
  change<Linear>(first, [](Linear& linear) {
    linear.setLabel(L"Width");
    linear.setName(L"Span");
  });
  // The look-ups ignore case, and they already see the new texts once the step is committed.
  EXPECT_TRUE(Element::IsLabelExist(L"WIDTH") && Element::IsNameExist(L"span"));
  EXPECT_FALSE(Element::IsNameExist(firstName));
  // The third parameter takes over both texts that the first gave up, the label 距离1 and the
  // default name.
  const OdDbObjectId third = add<Linear>();
  EXPECT_EQ(read<Linear>(third)->getLabelName(0), L"距离1");
  EXPECT_EQ(read<Linear>(third)->getName(), firstName);
  setErased(second, true);
  EXPECT_FALSE(Element::IsLabelExist(L"距离2"));
  // This takes back the erasing alone. The next two take back the third parameter and then the
  // renaming, so the old texts are free again when the first one reclaims them.
  run("U");
  EXPECT_TRUE(Element::IsLabelExist(L"距离2"));
  // Undo takes back the new names too.
  run("U\nU");
  EXPECT_TRUE(Element::IsNameExist(firstName) && Element::IsLabelExist(L"距离1"));
  EXPECT_FALSE(Element::IsLabelExist(L"Width") || Element::IsNameExist(L"Span"));
}

TEST(ElementBase, ListsStayAscendingAndAnglesMoveTheNearerEndOfTheirArc) {
  OdArray<double> values{1, 3};
  // 3 is in the list already and is not added twice; 4 goes to the end and 0.5 to the front.
  for (const double value : {2.0, 3.0, 4.0, 0.5}) KyDbBlockElementEntity::addValAsce(values, value);
  EXPECT_THAT(values, ElementsAre(0.5, 1, 2, 3, 4));

  // Angles are in radians. change is -1 if the first end moves to the angle, 1 if the second does
  // and 0 if the arc holds it. For 5..1, which runs through zero, 3 is 2 away from both ends, and
  // the second end takes the tie. 6.2 is about 1.08 before 1 across zero but 4.2 past 2, so the
  // first end moves.
  struct Case {
    double angle, first, second;
    int change;
  };
  // The arc runs counter-clockwise from the first end to the second, across a whole turn when it must.
  for (const auto& [angle, first, second, change] :
       {Case{0.5, 1, 2, -1}, Case{3, 1, 2, 1}, Case{1.5, 1, 2, 0}, Case{3, 5, 1, 1}, Case{4.5, 5, 1, -1},
        Case{6, 5, 1, 0}, Case{0.5, 5, 1, 0}, Case{6.2, 1, 2, -1}}) {
    SCOPED_TRACE(testing::Message() << angle << " in " << first << ".." << second);
    EXPECT_EQ(KyDbBlockElementEntity::getAngleChange(angle, first, second), change);
    double newFirst = first, newSecond = second;
    KyDbBlockElementEntity::changeAngle(angle, newFirst, newSecond);
    EXPECT_EQ(newFirst, change < 0 ? angle : first);
    EXPECT_EQ(newSecond, change > 0 ? angle : second);
  }
}

TEST_F(ParameterTest, AScriptFindsItByTheNameItHasNow) {
  run("BPARAMETER _Point _Name Old 0,0 1,1 1");
  const OdDbObjectId point = id("@Old");
  // The command finds the parameter by the very name it replaces, so @Old must stop matching at
  // once.
  run("SET @Old Name New");
  EXPECT_EQ(id("@New"), point);
  EXPECT_TRUE(id("@Old").isNull());
  run("U");
  EXPECT_EQ(id("@Old"), point);
}

TEST_F(ParameterTest, ADistanceRangeHoldsTheCurrentDistance) {
  const auto loose = makeObject<Linear>();
  // Outside the block a minimum is stored as given, even above the distance of 10, and only the
  // getter holds it to 10. The negative one is refused and leaves 12 in place.
  loose->setVSDistanceMin(12);
  loose->setVSDistanceMin(-0.5);
  EXPECT_EQ(loose->valueSet(Quantity::kDistance).stored().minimum, 12);
  EXPECT_EQ(loose->getVSDistanceMin(), 10);
  // A maximum below the stored minimum resets that minimum to 0. The 3 is stored, though the
  // getter answers 10.
  loose->setVSDistanceMax(3);
  EXPECT_EQ(loose->valueSet(Quantity::kDistance).stored(), (ValueSet{.hasMaximum = true, .maximum = 3}));
  EXPECT_EQ(loose->getVSDistanceMax(), 10);
  // appended() writes the fitted value back, so the stored maximum itself becomes 10.
  loose->appended();
  EXPECT_EQ(loose->valueSet(Quantity::kDistance).stored().maximum, 10);
  // A minimum above the maximum removes the maximum.
  loose->setVSDistanceMin(11);
  EXPECT_FALSE(loose->hasVSDistanceMax());

  const auto xy = makeObject<XY>();
  xy->setYDistance(4);
  // XY fits the value when it is stored, even outside the block: 12 becomes the current 4.
  xy->setVSYDistanceMin(12);
  EXPECT_EQ(xy->valueSet(Quantity::kYDistance).stored().minimum, 4);
  // XY has no angle, so asking for that set throws.
  EXPECT_THROW(xy->valueSet(Quantity::kAngle), OdError);

  change<Linear>(add<Linear>(), [](Linear& linear) {
    const ValueSetHandle set = linear.valueSet(Quantity::kDistance);
    // In the block a limit is fitted as it is set: 12 becomes the distance, 10, while 10.5 already
    // holds it and stays.
    set.setMin(12);
    set.setMax(10.5);
    set.setIncr(2);
    for (const double refused : {-1.0, HUGE_VAL, std::nan("")}) {
      set.setIncr(refused);
      set.setMin(refused);
      set.setMax(refused);
    }
    EXPECT_EQ(set.stored(), (ValueSet{ValSetType::kNone, 2, 10, true, 10.5}));
    // 8 is below the minimum of 10, which goes back to 0, and below the distance, which raises the
    // maximum to 10.
    set.setMax(8);
    EXPECT_EQ(set.stored(), (ValueSet{ValSetType::kNone, 2, 0, true, 10}));
    // With false the maximum is not raised to the distance, so 8 stays.
    set.setMaxEx(8, false);
    EXPECT_EQ(set.getMax(), 8);
  });
}

TEST_F(ParameterTest, AnAngleRangeHoldsTheCurrentAngle) {
  using Range = std::pair<double, double>;
  constexpr auto kMin = &ValueSetHandle::setMin, kMax = &ValueSetHandle::setMax;
  // In degrees. Without a setter, the range is only read.
  struct Case {
    double angle;
    Range before;
    void (ValueSetHandle::*set)(double) const;
    double given;
    Range after;
  };
  // The end nearer to the angle moves to take it in: for 0..90, 300 is 60 from the minimum and 210
  // from the maximum, so the minimum becomes 300. Given values wrap into one turn, so -90 is 270
  // and 390 is 30. Setting the minimum to 90 where the maximum is 90 first opens the range to
  // 90..360; 45 is then equally far from both ends, and the maximum moves to it.
  const Case cases[] = {
      {180, {0, 90}, nullptr, 0, {0, 180}},    {300, {0, 90}, nullptr, 0, {300, 90}},
      {225, {0, 90}, nullptr, 0, {0, 225}},    {200, {180, 90}, nullptr, 0, {180, 90}},
      {160, {180, 90}, nullptr, 0, {160, 90}}, {-45, {0, 360}, nullptr, 0, {0, 360}},
      {-45, {0, 360}, kMax, 360, {0, 360}},    {-45, {0, 360}, kMax, 300, {0, 315}},
      {45, {0, 90}, kMax, 720, {0, 360}},      {45, {0, 90}, kMax, -90, {0, 270}},
      {0, {0, 90}, kMax, 0, {0, 360}},         {45, {0, 90}, kMax, 0, {45, 0}},
      {45, {60, 50}, kMax, 60, {0, 60}},       {45, {0, 90}, kMin, 390, {30, 90}},
      {45, {0, 90}, kMin, 60, {45, 90}},       {45, {0, 90}, kMin, 90, {90, 45}},
      {45, {40, 30}, kMin, 30, {30, 360}},
  };
  for (const auto& [angle, before, set, given, after] : cases) {
    const auto polar = makeObject<Polar>();
    const auto rotation = makeObject<Rotation>();
    polar->setAngle(toRadians(angle));
    rotation->setAngle(toRadians(angle));
    // Both classes must follow the same rules, so each case runs on both sets.
    for (const ValueSetHandle angles :
         {polar->valueSet(Quantity::kAngle), rotation->valueSet(Quantity::kAngle)}) {
      SCOPED_TRACE(testing::PrintToString(std::tuple(angle, before, given)));
      // restore() leaves the range as given even when it misses the angle, which the cases without
      // a setter need.
      angles.restore(
          {.minimum = toRadians(before.first), .hasMaximum = true, .maximum = toRadians(before.second)});
      if (set) (angles.*set)(toRadians(given));
      // A setter must store the fitted range, while plain reading fits it only in what the getters
      // return.
      EXPECT_THAT(set ? angles.stored().minimum : angles.getMin(), IsDegrees(after.first));
      EXPECT_THAT(set ? angles.stored().maximum : angles.getMax(), IsDegrees(after.second));
    }
  }
}

TEST_F(ParameterTest, AngleIncrementsAndTheMaximumFlag) {
  const auto polar = makeObject<Polar>();
  // A quarter turn backwards wraps to 270 degrees. The whole turn after it is refused, so 270
  // remains.
  polar->setVSAngleIncr(-kHalfPi);
  polar->setVSAngleIncr(kTwoPi);
  EXPECT_THAT(polar->getVSAngleIncr(), IsDegrees(270));
  polar->setVSAngleIncr(1e300);
  EXPECT_LT(polar->getVSAngleIncr(), kTwoPi);

  const auto rotation = makeObject<Rotation>();
  // Setting a maximum switches the flag back on for Polar but not for Rotation.
  const auto hasMaxAfterSettingIt = [](auto& parameter) {
    parameter.setVSAngleHasMax(false);
    parameter.setVSAngleMax(kPi);
    return parameter.hasVSAngleMax();
  };
  EXPECT_TRUE(hasMaxAfterSettingIt(*polar));
  EXPECT_FALSE(hasMaxAfterSettingIt(*rotation));
}

TEST_F(ParameterTest, TheFiledLayoutIsFixed) {
  const auto record = [](std::int32_t listCount) {
    OdDbDwgFiler filer(OdDbDwgFiler::kFileFiler);
    // The qualified call writes the base entity's fields alone; the parameter's own follow by
    // hand, so a change in their order or width shows up here.
    makeObject<Linear>()->OdDbEntity::dwgOutFields(filer);
    filer.write(OdGePoint3d{1, 2}, OdString(L"name"), 1, OdString(L"label"), OdString(L"about"), false, true);
    // The count is written apart from the three values after it, so that it can disagree with
    // them.
    filer.write(OdGePoint3d{4, 6}, 2.5, 1, 1, 0.5, 1.0, true, 9.0, listCount, 3.0, 1.0, 2.0);
    return filer;
  };
  const auto linear = makeObject<Linear>();
  OdDbDwgFiler sound = record(3);
  ASSERT_EQ(linear->dwgInFields(sound), eOk);
  EXPECT_TRUE(sound.atEnd());
  // The distance is not in the record; it follows from the ends (1, 2) and (4, 6), which are 5
  // apart.
  EXPECT_EQ(std::tuple(linear->getNoActGrip(), linear->getLabel(), linear->isChainActions(),
                       linear->getDistance(), linear->getLabelOffset()),
            std::tuple(1, L"label", true, 5, 2.5));
  // The list comes back as 3, 1, 2, so reading does not sort it.
  EXPECT_EQ(linear->valueSet(Quantity::kDistance).stored(),
            (ValueSet{ValSetType::kList, 0.5, 1, true, 9, {3, 1, 2}}));

  // A negative count and counts beyond the three values present must make reading fail.
  for (const std::int32_t listCount : {-1, 4, INT32_MAX}) {
    OdDbDwgFiler damaged = record(listCount);
    EXPECT_NE(linear->dwgInFields(damaged), eOk);
  }
}

}  // namespace
