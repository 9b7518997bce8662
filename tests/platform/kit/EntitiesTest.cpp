// The kit's own entities: what they draw, how they are edited, and how they are found.
#include "kit/db/entities/OdDbArc.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/db/entities/OdDbCircle.h"
#include "kit/db/entities/OdDbDimension.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/db/entities/OdDbMText.h"
#include "kit/db/entities/OdDbPoint.h"
#include "kit/db/entities/OdDbPolyline.h"
#include "kit/gi/Extents.h"
#include "kit/gi/Picking.h"
#include "kit/gi/Traversal.h"
#include "support/DrawingTest.h"
#include "support/RecordingWorldDraw.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using P = OdGePoint3d;

// Takes (x, y) to (-x, y). It turns orientation round as well, so the tests that use it also cover
// the swapped ends of arcs.
const OdGeMatrix3d kMirrorInYAxis = OdGeMatrix3d::mirroring(P{0, 0}, P{0, 1});

// A refusal to draw is only recorded as a failure, and whatever was captured still comes back.
// Tests that expect a refusal therefore call drawEntity themselves.
RecordingWorldDraw drawn(const OdDbEntity& entity) {
  RecordingWorldDraw recording;
  EXPECT_TRUE(drawEntity(entity, recording));
  return recording;
}

OdGeExtents3d extentsOf(const OdDbEntity& entity) {
  OdGeExtents3d box;
  EXPECT_EQ(entity.getGeomExtents(box), eOk);
  return box;
}

void expectBox(const OdGeExtents3d& box, const P& min, const P& max) {
  EXPECT_THAT(box.minPoint(), IsNear(min));
  EXPECT_THAT(box.maxPoint(), IsNear(max));
}

// Takes and returns the pointer, so a new text can be created, placed and kept in one expression.
// It serves each text class that has a position and a height.
template <class Text>
OdSmartPtr<Text> placed(OdSmartPtr<Text> text, const P& position, double height) {
  text->setPosition(position);
  text->setHeight(height);
  return text;
}

// Entities made through addTo belong to the fixture's drawing, while those from makeObject start
// out loose. Some helpers return one kind and some the other, which matters wherever an object id
// or an owner is needed.
class EntitiesTest : public DrawingTest {
 protected:
  // The block must be complete before this call, since updateAttributes builds the reference's
  // attributes from the definitions found there. It comes last so that it sees both the block and
  // the position. A definition added later needs another updateAttributes.
  OdDbBlockReferencePtr insert(OdDbObjectId blockId, OdDbObjectId ownerId, const P& position = {}) {
    auto reference = addTo<OdDbBlockReference>(ownerId);
    reference->setBlockTableRecord(blockId);
    reference->setPosition(position);
    reference->updateAttributes();
    return reference;
  }

  // Each definition starts at (1, 1) with height 2. The pointer is returned so that a test can go
  // on to move it, hide it or make it constant.
  OdSmartPtr<OdDbAttributeDefinition> define(OdDbObjectId blockId, OdString tag, OdString value) {
    auto definition = placed(addTo<OdDbAttributeDefinition>(blockId), {1, 1}, 2);
    definition->setTag(std::move(tag));
    definition->setTextString(std::move(value));
    return definition;
  }

  // The layer has to be in the table before its objectId can be given to entities. The returned
  // pointer lets a test switch the layer off or freeze it later.
  OdSmartPtr<OdDbLayerTableRecord> addLayer(OdString name, ColorIndex color) {
    auto layer = makeObject<OdDbLayerTableRecord>();
    layer->setName(std::move(name));
    layer->setColorIndex(color);
    drawing.getLayerTableId().safeOpenObject<OdDbSymbolTable>(OdDb::kForWrite)->add(*layer);
    return layer;
  }

  // The dimension stays out of the drawing. It measures from first to second, and onLine fixes how
  // far off the dimension line runs.
  OdSmartPtr<OdDbAlignedDimension> aligned(const P& first, const P& second, const P& onLine) {
    auto dimension = makeObject<OdDbAlignedDimension>();
    dimension->setDatabaseDefaults();
    dimension->setXLine1Point(first);
    dimension->setXLine2Point(second);
    dimension->setDimLinePoint(onLine);
    return dimension;
  }

  // No vertex is set, so it stays at the origin, with the two legs along the positive x and y
  // axes. The position of onArc then decides between the 90 degree side and the 270 degree side.
  OdSmartPtr<OdDb3PointAngularDimension> rightAngle(const P& onArc) {
    auto dimension = makeObject<OdDb3PointAngularDimension>();
    dimension->setXLine1Point({10, 0});
    dimension->setXLine2Point({0, 10});
    dimension->setArcPoint(onArc);
    return dimension;
  }

  // This also changes the drawing: it adds the block Part, and the definition and the reference in
  // the list already live there. The other entities are loose, so callers that need ids must
  // append them first.
  OdArray<OdDbEntityPtr> oneOfEach() {
    const auto text = placed(makeObject<OdDbText>(), {3, 4}, 2);
    text->setTextString(L"门 A");
    const auto mtext = placed(makeObject<OdDbMText>(), {3, 4}, 2);
    mtext->setContents(L"{\\fSerif|b1;Label}");
    const OdDbObjectId blockId = drawing.addBlock(L"Part");
    addTo<OdDbArc>(blockId, P{1, 0}, 3.0, 0.5, 2.0);
    const auto definition = define(blockId, L"NO", L"7");
    // Made only after the block has its arc and its definition, so that the reference receives an
    // attribute for NO.
    const auto reference = insert(blockId, modelSpace, {5, 6});
    // The scaling acts first and the rotation second, both about the origin, so the insertion
    // point (5, 6) moves too: it passes through (10, 12) before it is turned.
    reference->transformBy(OdGeMatrix3d::rotation(0.3, {}) * OdGeMatrix3d::scaling(2, {}));
    return {makeObject<OdDbLine>(P{1, 2}, P{5, 7}),
            makeObject<OdDbPolyline>(OdGePoint3dArray{{1, 1}, {4, 1}, {4, 6}}, true),
            makeObject<OdDbCircle>(P{3, 4}, 2.0),
            makeObject<OdDbArc>(P{3, 4}, 2.0, 5.0, 1.0),
            makeObject<OdDbPoint>(P{3, 4}),
            text,
            mtext,
            definition,
            reference,
            aligned({1, 1}, {21, 1}, {1, 9}),
            rightAngle({12, 12})};
  }
};

TEST_F(EntitiesTest, EveryClassFilesMirrorsAndStretchesAsAWhole) {
  for (const OdDbEntityPtr& entity : oneOfEach()) {
    SCOPED_TRACE(toUtf8(entity->isA()->name()));
    // Taken inside the loop on purpose. The definition comes earlier in the list and is mirrored
    // within the block, which the reference shares, so a box measured before the loop could be
    // stale.
    const OdGeExtents3d before = extentsOf(*entity);
    const P min = before.minPoint(), max = before.maxPoint();

    OdDbDwgFiler filer(OdDbDwgFiler::kCopyFiler);
    entity->dwgOutFields(filer);
    const OdDbEntityPtr copy = entity->isA()->create().as<OdDbEntity>();
    ASSERT_EQ(copy->dwgInFields(filer), eOk);
    // The reader must use up exactly what the writer put out. A field written but never read would
    // leave bytes over, even if the copy looked right.
    EXPECT_TRUE(filer.atEnd());
    expectBox(extentsOf(*copy), min, max);
    EXPECT_EQ(drawn(*copy).texts(), drawn(*entity).texts());

    OdGePoint3dArray points;
    copy->getStretchPoints(points);
    OdArray<int> indices;
    // Each index is given twice, as in {0, 0, 1, 1}. A point named twice must still move once, or
    // the box checked below would be off by more than (10, 20).
    for (int i = 0; i < countOf(points); ++i) indices.insert(indices.end(), {i, i});
    EXPECT_EQ(copy->moveStretchPointsAt(indices, {10, 20}), eOk);
    // Index 0 is valid but the second is one past the end. The whole call must be refused before
    // point 0 moves, which the box below confirms.
    EXPECT_EQ(copy->moveStretchPointsAt({0, countOf(points)}, {1, 1}), eInvalidInput);
    EXPECT_EQ(copy->moveGripPointsAt({-1}, {1, 1}), eInvalidInput);
    // The largest double is about 1.8e308, so a coordinate of 2 already overflows. The transform
    // must fail and leave the copy as it was.
    EXPECT_NE(copy->transformBy(OdGeMatrix3d::scaling(1e308, {})), eOk);
    expectBox(extentsOf(*copy), min + OdGeVector3d{10, 20}, max + OdGeVector3d{10, 20});

    EXPECT_EQ(entity->transformBy(kMirrorInYAxis), eOk);
    // Mirroring swaps the roles of the x limits: the old maximum, negated, becomes the new
    // minimum.
    expectBox(extentsOf(*entity), {-max.x, min.y}, {-min.x, max.y});
    OdGePoint3dArray mirrored;
    entity->getStretchPoints(mirrored);
    // The points were read from the copy before it was moved, so they still show the original
    // places. Comparing index by index also demands that a mirror keeps the order of the stretch
    // points.
    for (int i = 0; i < countOf(points); ++i) EXPECT_THAT(mirrored.at(i), IsNear(kMirrorInYAxis * points[i]));
  }
}

// Whether a class copies its fields itself or through a filer, a copy files as its original does. Each field
// is set away from its default first: a mirror turns an arc's ends round.
TEST_F(EntitiesTest, EveryClassIsClonedWithAllThatItFiles) {
  const auto filed = [](const OdDbEntity& entity) {
    OdDbDwgFiler filer(OdDbDwgFiler::kCopyFiler);
    entity.dwgOutFields(filer);
    return filer.takeBytes();
  };
  const OdDbObjectId layer = addLayer(L"Other", 3)->objectId();
  for (const OdDbEntityPtr& entity : oneOfEach()) {
    SCOPED_TRACE(toUtf8(entity->isA()->name()));
    // Cloning works by object id and owner, which a loose entity lacks. The definition and the
    // reference are resident already and must not be appended again.
    if (!entity->isDBResident()) {
      modelSpace.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)->appendOdDbEntity(*entity);
    }
    entity->setLayer(layer);
    entity->setColorIndex(5);
    entity->setVisibility(OdDb::kInvisible);
    // One value of each of several kinds, including a handle to another object, so that a clone
    // that drops or alters a single kind shows up in the bytes.
    entity->setXData({{kDxfRegAppName, L"App"},
                      {kDxfXdString, L"门 A"},
                      {kDxfXdReal, 1.5},
                      {kDxfXdHandle, layer},
                      {kDxfXdPoint, P{1, 2, 3}},
                      {kDxfXdInteger16, std::int16_t{7}}});
    kydbSetBvModeFaded(*entity, true);
    ASSERT_EQ(entity->transformBy(kMirrorInYAxis), eOk);
    const auto copy = drawing.deepCloneObjects({entity->objectId()}, entity->ownerId())
                          .front()
                          .safeOpenObject<OdDbEntity>();
    // The original is faded and the copy is not, yet the bytes must agree, so fading has to stay
    // out of the filed fields.
    EXPECT_EQ(filed(*copy), filed(*entity));
    EXPECT_FALSE(copy->isFaded());
  }
}

// No file could hold such a number, so a drawing with one could never be saved again.
TEST_F(EntitiesTest, ANumberThatIsNotFiniteIsRefusedWhereItIsSet) {
  constexpr double kHuge = std::numeric_limits<double>::infinity();
  const auto line = addTo<OdDbLine>(modelSpace, P{1, 2}, P{5, 7});
  const auto text = placed(addTo<OdDbText>(modelSpace), {3, 4}, 2);
  const auto reference = addTo<OdDbBlockReference>(modelSpace);
  // Infinity, NaN and negative infinity are spread over a point, a plain number, one component of
  // a scale and a point inside extended data, so each kind of setter has to do its own check.
  const std::function<void()> refused[] = {
      [&] {
        line->setEndPoint({kHuge, 0});
      },
      [&] { text->setHeight(std::nan("")); },
      [&] {
        reference->setScaleFactors({1, -kHuge, 1});
      },
      [&] {
        line->setXData({{kDxfRegAppName, L"App"}, {kDxfXdPoint, P{0, kHuge}}});
      },
  };
  for (const auto& set : refused) {
    try {
      set();
      // Reached only if the setter returns without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const OdError& error) {
      EXPECT_EQ(error.code(), eValueOutOfRange);
    }
  }
  // The refused setters must throw before they store anything, so the earlier values, or the
  // defaults, are still in place.
  EXPECT_THAT(line->endPoint(), IsPoint(5, 7));
  EXPECT_FALSE(line->hasXData(L"App"));
  EXPECT_EQ(text->height(), 2);
  EXPECT_EQ(reference->scaleFactors(), OdGeScale3d{});
}

TEST_F(EntitiesTest, GripsReshapeCurves) {
  const auto circle = makeObject<OdDbCircle>(P{0, 0}, 2.0);
  // Grip 2 is the top of the circle: moved from (0, 2) to (0, 5), it makes the radius 5.
  EXPECT_EQ(circle->moveGripPointsAt({2}, {0, 3}), eOk);
  // Grip 1 now lies at (5, 0), and this move would bring it onto the centre and leave a radius of
  // 0.
  EXPECT_EQ(circle->moveGripPointsAt({1}, {-5, 0}), eInvalidInput);
  // Doubling x alone would make an ellipse, which a circle cannot hold, so the radius has to stay
  // 5.
  EXPECT_EQ(circle->transformBy({{}, {2, 0}, {0, 1}}), eNotApplicable);
  EXPECT_DOUBLE_EQ(circle->radius(), 5);

  // A half circle of height 2, drawn out to a chord of 8, has the radius 5.
  const auto arc = makeObject<OdDbArc>(P{0, 0}, 2.0, 0.0, kPi);
  // The start goes from (2, 0) to (6, 0) while the height of 2 is kept. The chord's middle is (2,
  // 0) and the top (2, 2), so the centre lies 5 below the top, at (2, -3).
  EXPECT_EQ(arc->moveStretchPointsAt({0}, {4, 0}), eOk);
  EXPECT_THAT(arc->center(), IsPoint(2, -3));
  expectBox(extentsOf(*arc), {-2, 0}, {6, 2});
  // Grip 2 is the middle of the arc: from (2, 2) to (2, 4) the height becomes 4 over a half chord
  // of 4, a half circle again, centred on (2, 0).
  EXPECT_EQ(arc->moveGripPointsAt({2}, {0, 2}), eOk);
  EXPECT_THAT(arc->center(), IsPoint(2, 0));
  // This would put the start (6, 0) on the other end (-2, 0), and no arc is defined by a chord of
  // length 0.
  EXPECT_NE(arc->moveStretchPointsAt({0}, {-8, 0}), eOk);
}

TEST_F(EntitiesTest, FormatCodesChooseFontAndHeight) {
  // A code ends at its first semicolon, so the later one in the text is kept as an ordinary
  // character.
  const OdGiText face = parseFormatCodes({LR"({\fSerif|b1|i0|c134|p2;\H2.500000;距离; 1})"});
  EXPECT_EQ(std::tie(face.text, face.font, face.bold, face.italic, face.height),
            std::tuple(L"距离; 1", L"Serif", true, false, 2.5));
  EXPECT_EQ(parseFormatCodes({LR"({\Ftxt.shx;A})"}).font, L"txt.shx");
  // Escaped braces and backslashes lose their escape, while an unknown code, a font code with no
  // semicolon and a lone backslash at the end stay as text.
  EXPECT_EQ(parseFormatCodes({LR"(\H-3;\{a\\\} \x \f\)"}).text, LR"({a\} \x \f\)");
  // A negative height and one that is not a number are both ignored, which leaves the default of
  // 1.
  EXPECT_EQ(parseFormatCodes({LR"(\H-3;\Hx;)"}).height, 1);
}

TEST_F(EntitiesTest, AlignedDimensionFollowsTheDimensionVariables) {
  for (const wchar_t* name : {L"DIMEXO", L"DIMEXE", L"DIMGAP"}) drawing.setSysVar(name, OdResBuf::ofReal(1));
  drawing.setSysVar(L"DIMTXT", OdResBuf::ofReal(2));
  drawing.setSysVar(L"DIMCLRT", OdResBuf::ofShort(kColorRed));
  const RecordingWorldDraw below = drawn(*aligned({0, 0}, {10, 0}, {3, -5}));
  EXPECT_TRUE(below.hasLine({0, -5}, {10, -5}));
  // The extension line starts 1 away from the measured point (DIMEXO) and runs 1 beyond the
  // dimension line at -5 (DIMEXE), hence from -1 to -6.
  EXPECT_TRUE(below.hasLine({0, -1}, {0, -6}));
  EXPECT_TRUE(below.hasLine({10, -1}, {10, -6}));
  EXPECT_EQ(below.all(Primitive::kPolygon).size(), 2u);
  const Primitive text = below.all(Primitive::kText).at(0);
  EXPECT_EQ(text.text.text, L"10.0000");
  // Below the dimension line by the gap of 1 and half the text height of 2: -5 - 1 - 1 = -7.
  EXPECT_THAT(text.text.position, IsPoint(5, -7));
  EXPECT_EQ(text.traits.color(), kColorRed);

  // Builds a new dimension on each call, so the second call sees the changed variable.
  const auto textRotation = [&] {
    return drawn(*aligned({0, 0}, {0, 10}, {-5, 0})).all(Primitive::kText).at(0).text.rotation;
  };
  EXPECT_NEAR(textRotation(), kHalfPi, kTestTolerance);
  drawing.setSysVar(L"DIMTIH", OdResBuf::ofShort(1));
  EXPECT_EQ(textRotation(), 0);
}

TEST_F(EntitiesTest, AngularDimensionTakesTheSideOfItsArcPoint) {
  EXPECT_THAT(drawn(*rightAngle({3, 4})).texts(), ElementsAre(L"90"));
  const RecordingWorldDraw outside = drawn(*rightAngle({-3, -4}));
  EXPECT_THAT(outside.texts(), ElementsAre(L"270"));
  const Primitive arc = outside.all(Primitive::kArc).at(0);
  // The start angle may come a full turn off, so it is normalised before comparing. From 90
  // degrees the arc sweeps 270, the long way round past (-3, -4).
  EXPECT_NEAR(withinOneTurn(arc.startAngle), kHalfPi, kTestTolerance);
  EXPECT_NEAR(arc.sweep, 3 * kHalfPi, kTestTolerance);
  EXPECT_DOUBLE_EQ(arc.radius, 5);
}

TEST_F(EntitiesTest, NestedReferencesComposeTheirTransforms) {
  const OdDbObjectId inner = drawing.addBlock(L"Inner");
  const OdDbObjectId outer = drawing.addBlock(L"Outer");
  addTo<OdDbArc>(inner, P{0, 0}, 1.0, 0.0, kHalfPi);
  insert(inner, outer, {10, 0})->setRotation(kHalfPi);
  const auto reference = insert(outer, modelSpace, {0, 100});
  reference->setScaleFactors({-2, 2, 2});
  // In Inner the arc fills 0 to 1 both ways. The quarter turn and the shift by 10 give x from 9 to
  // 10, the scale of -2 gives -20 to -18, and y becomes 0 to 2 before 100 is added.
  expectBox(extentsOf(*reference), {-20, 100}, {-18, 102});
  EXPECT_EQ(drawn(*reference).all(Primitive::kArc).size(), 1u);
  // An uneven scale makes an ellipse of it.
  reference->setScaleFactors({3, 1, 1});
  expectBox(extentsOf(*reference), {27, 100}, {30, 101});
}

TEST_F(EntitiesTest, BlocksAreDrawnInOrderWithInheritedTraits) {
  const auto green = addLayer(L"Green", 3);
  const auto blue = addLayer(L"Blue", 5);
  const OdDbObjectId blockId = drawing.addBlock(L"Part");
  const auto onLayerZero = addTo<OdDbPoint>(blockId)->objectId();
  const auto byBlock = addTo<OdDbPoint>(blockId);
  byBlock->setColorIndex(kColorByBlock);
  addTo<OdDbPoint>(blockId)->setLayer(blue->objectId());
  addTo<OdDbPoint>(blockId)->setVisibility(OdDb::kInvisible);
  // Reverses the order of creation for these two. The point on layer Blue is not listed and is
  // drawn after them.
  blockId.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)
      ->getSortentsTable()
      ->setRelativeDrawOrder({byBlock->objectId(), onLayerZero});
  const auto reference = insert(blockId, modelSpace);
  reference->setLayer(green->objectId());
  reference->setColorIndex(kColorRed);
  kydbSetBvModeFaded(*reference, true);

  const auto colors = [&] {
    OdArray<int> found;
    for (const Primitive& dot : drawn(*reference).primitives) {
      EXPECT_TRUE(dot.traits.isFaded());
      found.push_back(dot.traits.color());
    }
    return found;
  };
  // The by-block point takes the reference's own red (1), the point on layer zero takes the colour
  // of the reference's layer (3), and the last keeps its own layer's colour (5).
  EXPECT_THAT(colors(), ElementsAre(1, 3, 5));
  blue->setIsOff(true);
  EXPECT_THAT(colors(), ElementsAre(1, 3));
  // Freezing the reference's layer hides everything in it, whereas switching Blue off removed just
  // the one point on that layer.
  green->setIsFrozen(true);
  EXPECT_THAT(colors(), IsEmpty());
  OdDbExtents box;
  box.addBlockExt(modelSpace);
  EXPECT_FALSE(box.isValid());
}

// Neighbouring entities change layer each time, so a visibility answer carried over from the
// previous entity would give a wrong box. The hidden points all lie outside the expected box, so
// any that slips in widens it.
TEST_F(EntitiesTest, TheExtentsOfABlockTakeWhatIsShownWhicheverLayersItsEntitiesAlternateOn) {
  const OdDbObjectId shown = addLayer(L"Shown", 3)->objectId();
  const auto off = addLayer(L"Off", 5);
  off->setIsOff(true);
  const OdDbObjectId blockId = drawing.addBlock(L"Part");
  const auto put = [&](OdDbObjectId layerId, const P& at) {
    addTo<OdDbPoint>(blockId, at)->setLayer(layerId);
  };
  put(shown, {0, 0});
  put(off->objectId(), {100, 0});
  put(shown, {5, 5});
  put(off->objectId(), {-50, 0});
  put(drawing.getLayerZeroId(), {2, 8});
  put(off->objectId(), {0, 90});

  OdDbExtents box;
  box.addBlockExt(blockId);
  expectBox(box, {0, 0}, {5, 8});
}

TEST_F(EntitiesTest, EndlessNestingIsNotDrawn) {
  // Only the innermost block holds a point, and each level wraps the last block in a new one with
  // referencesEach references. The result draws referencesEach to the power of levels points:
  // chain(5, 2) gives 32.
  const auto chain = [&](int levels, int referencesEach) {
    OdDbObjectId blockId = drawing.addBlock(kAnonymousBlockName);
    addTo<OdDbPoint>(blockId);
    for (int level = 0; level < levels; ++level) {
      // Keeps the previous block's id in inner while blockId moves on to the new, still empty
      // block.
      const OdDbObjectId inner = std::exchange(blockId, drawing.addBlock(kAnonymousBlockName));
      for (int i = 0; i < referencesEach; ++i) insert(inner, blockId);
    }
    return blockId;
  };
  const OdDbObjectId cyclic = chain(0, 0);
  insert(cyclic, cyclic);
  const std::string tooDeep = "its blocks nest more than 100 levels deep";
  const std::string tooLarge = "its blocks draw more than 5 million entities together";
  // chain(70, 2) is within the depth limit but stands for 2 to the power of 70 points, more than
  // 64 bits can count, so the total has to be cut off early. chain(101, 1) is the first depth past
  // the limit.
  const std::pair<OdDbObjectId, std::string> leftOut[] = {
      {cyclic, tooDeep}, {chain(70, 2), tooLarge}, {chain(101, 1), tooDeep}, {chain(300, 1), tooDeep}};
  OdArray<std::string> reasons;
  for (const auto& [blockId, reason] : leftOut) {
    RecordingWorldDraw recording;
    const auto reference = insert(blockId, modelSpace);
    EXPECT_FALSE(drawEntity(*reference, recording));
    // The refusal must come before the first primitive, not halfway through the drawing.
    EXPECT_THAT(recording.primitives, IsEmpty());
    EXPECT_EQ(toUtf8(whyLeftOut(*reference)), reason);
    reasons.push_back(reason);
  }
  // Within the bounds.
  EXPECT_EQ(drawn(*insert(chain(5, 2), modelSpace)).primitives.size(), 32u);
  const auto deepest = insert(chain(100, 1), modelSpace);
  EXPECT_EQ(drawn(*deepest).primitives.size(), 1u);
  EXPECT_EQ(whyLeftOut(*deepest), L"");
  // An invisible reference draws nothing anyway, so it must not appear among those left out.
  insert(cyclic, modelSpace)->setVisibility(OdDb::kInvisible);

  OdArray<std::string> found;
  for (const auto& [id, reason] : referencesLeftOut(modelSpace)) found.push_back(toUtf8(reason));
  EXPECT_EQ(found, reasons);
}

TEST_F(EntitiesTest, AttributesFollowTheirDefinitionsAndKeepTheirValues) {
  const OdDbObjectId blockId = drawing.addBlock(L"Part");
  const auto number = define(blockId, L"NO", L"7");
  define(blockId, L"MAKE", L"fixed")->setConstant(true);
  // Drawn by itself, a definition shows its tag; its value appears only through a reference.
  EXPECT_THAT(drawn(*number).texts(), ElementsAre(L"NO"));
  const auto reference = insert(blockId, modelSpace, {10, 0});
  EXPECT_THAT(drawn(*reference).texts(), ElementsAre(L"fixed", L"7"));

  number->setTextString(L"8");
  number->setPosition({2, 3});
  define(blockId, L"NEW", L"x")->setVisibility(OdDb::kInvisible);
  // The attribute follows its definition to the new place but keeps the value 7, because the new
  // text 8 is only a default for attributes made later.
  reference->updateAttributes();
  EXPECT_THAT(drawn(*reference).texts(), ElementsAre(L"fixed", L"7"));
  EXPECT_THAT(reference->attributeAt(0).position(), IsPoint(12, 3));
  // The constant definition gets no attribute of its own, so NEW has index 1 although it is the
  // third definition. It exists even though it is invisible and not drawn.
  EXPECT_EQ(reference->attributeAt(1).textStringConst(), L"x");
}

TEST_F(EntitiesTest, PickingGoesByWhatIsDrawn) {
  // The elevation of 9 must not count: picking measures in the plane, so (13, 14) is 5 away from
  // the end (10, 10).
  const auto line = makeObject<OdDbLine>(P{0, 0, 9}, P{10, 10, 9});
  const auto arc = makeObject<OdDbArc>(P{0, 0}, 5.0, 0.0, kHalfPi);
  const auto frame = makeObject<OdDbPolyline>(OdGePoint3dArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  const auto text = placed(makeObject<OdDbText>(), {0, 0}, 10);
  text->setTextString(L"Wide");

  EXPECT_DOUBLE_EQ(pickDistance(*line, {13, 14}), 5);
  EXPECT_DOUBLE_EQ(pickDistance(*arc, {6, 8}), 5);
  // This point lies outside the arc's quarter, so the distance goes to the nearer end, (5, 0), and
  // not to the full circle.
  EXPECT_DOUBLE_EQ(pickDistance(*arc, {-7, -19}), std::hypot(12, 19));
  EXPECT_DOUBLE_EQ(pickDistance(*frame, {1, 5}), 1);
  EXPECT_EQ(pickDistance(*text, {5, 5}), 0);

  // A window may be given by any two opposite corners, as the first case shows. Overlapping boxes
  // are not enough to cross: the window from (6, 0) to (10, 4) misses the diagonal, and one inside
  // the closed frame touches no side. Text counts as filled.
  const struct {
    OdDbEntityPtr entity;
    P corner, opposite;
    bool inside, crossing;
  } cases[] = {
      {line, {10, 0}, {0, 10}, true, true},  {line, {4, 5}, {6, 5.5}, false, true},
      {line, {6, 0}, {10, 4}, false, false}, {arc, {0, 0}, {5, 5}, true, true},
      {arc, {3, 3}, {4, 4}, false, true},    {arc, {-6, -6}, {3, 3}, false, false},
      {frame, {1, 1}, {9, 9}, false, false}, {frame, {-1, 4}, {1, 5}, false, true},
      {text, {4, 4}, {5, 5}, false, true},
  };
  for (const auto& [entity, corner, opposite, inside, crossing] : cases) {
    SCOPED_TRACE(testing::PrintToString(corner));
    EXPECT_EQ(liesInWindow(*entity, corner, opposite), inside);
    EXPECT_EQ(crossesWindow(*entity, corner, opposite), crossing);
  }

  line->setVisibility(OdDb::kInvisible);
  // The point lies exactly on the line, yet an invisible entity is infinitely far from any pick.
  EXPECT_EQ(pickDistance(*line, {0, 0}), HUGE_VAL);
  EXPECT_FALSE(liesInWindow(*line, {-99, -99}, {99, 99}));
}

}  // namespace
