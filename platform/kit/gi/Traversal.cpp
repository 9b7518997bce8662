/*
 * Draws entities with the layer and traits that apply to them, and shows blocks through references
 * by placing what they draw in the outermost world draw. drawEntity settles layer and traits
 * before the entity draws itself; drawReference wraps the world draw in a ReferenceDraw and sends
 * the block's entities through drawEntity again. Nested wrappers combine their transforms and
 * share one target. Before an outermost reference is drawn, NestingCheck measures its blocks, and
 * whyLeftOut and referencesLeftOut report by the same check.
 */
#include "kit/gi/Traversal.h"

#include <algorithm>
#include <unordered_map>

#include "base/Format.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/ge/OdGeCircArc.h"
#include "kit/gi/OdGiCollector.h"
#include "kit/gi/TextLayout.h"

namespace {

// Measures a block's nesting without walking any block twice, which drawing it would.
class NestingCheck {
 public:
  // Empty when the block can be drawn.
  OdString refusal(OdDbObjectId blockId) {
    const Size size = measure(blockId, 0);
    // Levels are looked at first, so a block that contains itself, which is beyond both bounds, is
    // refused for its nesting.
    if (size.levels > kMostLevels)
      return formatText(L"its blocks nest more than %d levels deep", kMostLevels);
    if (size.entities <= kMostEntities) return {};
    return formatText(L"its blocks draw more than %d million entities together", kMostEntities / 1'000'000);
  }

 private:
  struct Size {
    std::int64_t entities = 0;
    int levels = 0;
  };
  static constexpr std::int64_t kMostEntities = 5'000'000;
  static constexpr int kMostLevels = 100;
  // One beyond each bound, so whatever contains an endless block is out of bounds too.
  static constexpr Size kEndless{kMostEntities + 1, kMostLevels + 1};

  static bool isWithinBounds(const Size& size) {
    return size.entities <= kMostEntities && size.levels <= kMostLevels;
  }

  // Counts every reference as an entity and adds all that its block draws: 1000 references to a
  // block of 10 lines make 11,000. A block without references has 0 levels, one that shows it has
  // 1. Hidden entities count as well, and a block that cannot be opened counts as empty.
  Size measure(OdDbObjectId blockId, int level) {
    // A block counts as endless while it is being measured, which is what it is when it is met again.
    const auto [known, isNew] = sizes_.try_emplace(blockId, kEndless);
    if (!isNew || level > kMostLevels) return known->second;
    Size size;
    const auto block = blockId.openObject<OdDbBlockTableRecord>();
    for (const OdDbObjectId id : block ? block->entityIds() : OdDbObjectIdArray()) {
      ++size.entities;
      if (!id.isKindOf<OdDbBlockReference>()) continue;
      const Size nested = measure(id.safeOpenObject<OdDbBlockReference>()->blockTableRecord(), level + 1);
      size = {size.entities + nested.entities, std::max(size.levels, nested.levels + 1)};
      // It stays endless for this check, but the caller learns which bound it is beyond.
      if (!isWithinBounds(size)) return size;
    }
    // Looked up again, because the recursion may have added blocks and rehashed the map, which
    // invalidates the iterator in `known`.
    return sizes_[blockId] = size;
  }

  std::unordered_map<OdDbObjectId, Size> sizes_;
};

// Takes what a block draws and passes it on, transformed, to the outermost world draw.
class ReferenceDraw final : public OdGiCollector {
 public:
  static const ReferenceDraw* of(const OdGiWorldDraw& worldDraw) {
    return dynamic_cast<const ReferenceDraw*>(&worldDraw);
  }

  // The layer that stands in for layer 0 is that of the reference.
  ReferenceDraw(OdGiWorldDraw& outer, const OdGeMatrix3d& transform, OdDbObjectId layerId)
      : OdGiCollector(outer.database()),
        target_(of(outer) ? of(outer)->target_ : outer),
        transform_(of(outer) ? of(outer)->transform_ * transform : transform),
        layerId_(layerId) {
    // Entities coloured by block change no colour, so they show the one copied here.
    subEntityTraits() = outer.subEntityTraits();
  }

  OdDbObjectId layerId() const { return layerId_; }

  bool polyline(std::span<const OdGePoint3d> points) override { return target().polyline(placed(points)); }
  bool polygon(std::span<const OdGePoint3d> points) override { return target().polygon(placed(points)); }

  bool circle(const OdGePoint3d& centre, double radius) override {
    const OdGeCircArc whole{centre, radius};
    if (const auto image = whole.transformedBy(transform_)) {
      return target().circle(image->centre, image->radius);
    }
    // Where the image is no circle, as under unequal scales, points stand in for it. They are
    // sampled untransformed, since polygon and polyline place them.
    return isFilling() ? polygon(whole.samplePoints()) : polyline(whole.samplePoints());
  }

  bool circularArc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) override {
    const OdGeCircArc arc{centre, radius, startAngle, sweep};
    const auto image = arc.transformedBy(transform_);
    if (!image) return polyline(arc.samplePoints());
    return target().circularArc(image->centre, image->radius, image->startAngle, image->sweep);
  }

  bool ray(const OdGePoint3d& start, const OdGePoint3d& through) override {
    return target().ray(transform_ * start, transform_ * through);
  }

  bool text(const OdGiText& text) override { return target().text(transformedText(text, transform_)); }

 private:
  // What is drawn sets its traits on this draw, not on the target, so they are handed over before
  // each shape.
  OdGiWorldGeometry& target() {
    target_.subEntityTraits() = subEntityTraits();
    return target_.geometry();
  }

  // The result views a buffer that the next call overwrites, so it must be used up before then.
  std::span<const OdGePoint3d> placed(std::span<const OdGePoint3d> points) {
    placed_.assign(points.begin(), points.end());
    for (OdGePoint3d& point : placed_) point.transformBy(transform_);
    return placed_;
  }

  OdGiWorldDraw& target_;
  OdGeMatrix3d transform_;
  OdDbObjectId layerId_;
  OdGePoint3dArray placed_;
};

// Inside a reference, an entity on layer 0, or on a layer without a database, takes the
// reference's layer. That one was resolved in the same way, so layer 0 passes through several
// nested references to the first that has another layer.
OdDbObjectId effectiveLayerId(const OdDbEntity& entity, const OdGiWorldDraw& worldDraw) {
  const OdDbObjectId own = entity.layerId();
  const ReferenceDraw* reference = ReferenceDraw::of(worldDraw);
  if (!reference) return own;
  const OdDbDatabase* database = own.database();
  return !database || own == database->getLayerZeroId() ? reference->layerId() : own;
}

// Fading and highlighting are only switched on here, so what a reference hands down holds for all
// that its block draws.
void applyTraits(const OdDbEntity& entity, const OdDbLayerTableRecord* layer, OdGiSubEntityTraits& traits) {
  if (entity.colorIndex() == kColorByLayer) {
    traits.setColor(layer ? layer->colorIndex() : kColorForeground);
  } else if (entity.colorIndex() != kColorByBlock) {
    traits.setColor(entity.colorIndex());
  }
  traits.setLineType(entity.linetypeId());
  if (entity.isFaded()) traits.setFaded(true);
  if (entity.isHighlighted()) traits.setHighlighted(true);
}

}  // namespace

bool isShownOn(const OdDbEntity& entity, const OdDbLayerTableRecord* layer) {
  return entity.visibility() == OdDb::kVisible && !(layer && (layer->isOff() || layer->isFrozen()));
}

// Goes by the entity's own layer, with no reference to stand in for layer 0; drawEntity therefore
// asks isShownOn with the effective layer.
bool isShown(const OdDbEntity& entity) {
  return isShownOn(entity, entity.layerId().openObject<OdDbLayerTableRecord>().get());
}

bool drawEntity(const OdDbEntity& entity, OdGiWorldDraw& worldDraw) {
  const auto layer = effectiveLayerId(entity, worldDraw).openObject<OdDbLayerTableRecord>();
  // Being hidden is no failure.
  if (!isShownOn(entity, layer.get())) return true;
  const OdGiTraitsGuard guard(worldDraw);
  applyTraits(entity, layer.get(), worldDraw.subEntityTraits());
  return entity.worldDraw(worldDraw);
}

bool drawBlock(OdDbObjectId blockId, OdGiWorldDraw& worldDraw) {
  const auto block = blockId.openObject<OdDbBlockTableRecord>();
  if (!block) return false;
  bool drawn = true;
  for (const OdDbObjectId id : block->entityIdsInDrawOrder()) {
    // `&=` does not short-circuit, so one failure does not keep later entities from being drawn.
    // An id that does not open as an entity is passed over.
    if (const auto entity = id.openObject<OdDbEntity>()) drawn &= drawEntity(*entity, worldDraw);
  }
  return drawn;
}

bool drawReference(const OdDbBlockReference& reference, OdGiWorldDraw& worldDraw) {
  const OdDbObjectId blockId = reference.blockTableRecord();
  // Checked only for the outermost reference, whose measure already covers all blocks below it.
  if (!isInsideReference(worldDraw) && !NestingCheck().refusal(blockId).empty()) return false;
  const OdGiTraitsGuard guard(worldDraw);
  const OdDbObjectId layerId = effectiveLayerId(reference, worldDraw);
  ReferenceDraw blockDraw(worldDraw, reference.blockTransform(), layerId);
  // Attributes take the reference's layer and traits but not its block transform. This draw must
  // be made before the block is drawn, because drawing the block overwrites the target's traits,
  // which would then be copied here.
  ReferenceDraw attributeDraw(worldDraw, {}, layerId);
  bool drawn = drawBlock(blockId, blockDraw);
  for (int i = 0; i < reference.attributeCount(); ++i) {
    drawn &= drawEntity(reference.attributeAt(i), attributeDraw);
  }
  return drawn;
}

// Each call starts a new check, since a block can stay endless merely because it was met too deep,
// which says nothing about it elsewhere.
OdString whyLeftOut(const OdDbBlockReference& reference) {
  return NestingCheck().refusal(reference.blockTableRecord());
}

// Looks only at the block's direct references; one that is too large further down puts the
// reference around it out of bounds as well.
OdArray<LeftOutReference> referencesLeftOut(OdDbObjectId blockId) {
  OdArray<LeftOutReference> leftOut;
  const auto block = blockId.openObject<OdDbBlockTableRecord>();
  for (const OdDbObjectId id : block ? block->entityIds() : OdDbObjectIdArray()) {
    const auto reference = id.openObject<OdDbBlockReference>();
    if (!reference || !isShown(*reference)) continue;
    if (OdString reason = whyLeftOut(*reference); !reason.empty()) leftOut.push_back({id, std::move(reason)});
  }
  return leftOut;
}

bool isInsideReference(const OdGiWorldDraw& worldDraw) { return ReferenceDraw::of(worldDraw) != nullptr; }
