#include "kit/dynblock/Representation.h"

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/entities/OdDbAttribute.h"
#include "kit/dynblock/DynamicBlockNames.h"

namespace dynblock {

namespace {

// Leaves room to multiply by any sane coordinate without overflow, which no file could hold.
constexpr double kLargestMagnitude = 1e100;

void requireMeasurable(const OdGeVector3d& vector) {
  if (!(vector.length() < kLargestMagnitude)) throw OdError(eValueOutOfRange);
}

// What becomes of one copy of an entity. It is stretched first and transformed last, whatever the order of
// the actions, because mirroring can renumber its stretch points.
struct Placement {
  struct Stretch {
    const OdArray<int>* indices;
    OdGeVector3d offset;
  };

  OdArray<Stretch> stretches;
  OdGeMatrix3d matrix;

  void applyTo(OdDbEntity& entity) const {
    for (const Stretch& stretch : stretches) {
      requireMeasurable(stretch.offset);
      entity.moveStretchPointsAt(*stretch.indices, stretch.offset);
    }
    if (matrix.isIdentity()) return;
    requireMeasurable(matrix.origin.asVector());
    requireMeasurable(matrix.xAxis);
    entity.transformBy(matrix);
  }
};

// The placements of the entities that the steps touch: first the entity's own, then its array copies, which
// later steps carry along with it.
class Layout {
 public:
  explicit Layout(const OdDbObjectIdArray& sourceIds) {
    placements_.reserve(sourceIds.size());
    for (const OdDbObjectId id : sourceIds) placements_[id].emplace_back();
  }

  const OdArray<Placement>& placementsOf(OdDbObjectId id) const { return placements_.at(id); }

  void operator()(const TransformStep& step) {
    for (const OdDbObjectId id : step.objectIds) {
      for (Placement& placement : find(id)) placement.matrix = step.matrix * placement.matrix;
    }
  }

  void operator()(const StretchStep& step) {
    for (const auto& [ids, indices] : step.points) {
      for (const OdDbObjectId id : ids) {
        for (Placement& placement : find(id)) {
          placement.stretches.push_back({&indices, placement.matrix.inverse() * step.offset});
        }
      }
    }
  }

  void operator()(const ArrayStep& step) {
    for (const OdDbObjectId id : step.objectIds) {
      OdArray<Placement>& placements = find(id);
      if (placements.empty() || id.isKindOf<OdDbAttributeDefinition>()) continue;
      copies_ += step.columns * step.rows - 1;
      if (!(copies_ <= OdDbBlockArrayAction::kMaxCopies)) throw OdError(eTooManyObjects);
      addCopies(placements, step);
    }
  }

 private:
  static void addCopies(OdArray<Placement>& placements, const ArrayStep& step) {
    for (int column = 0; column < step.columns; ++column) {
      for (int row = column == 0 ? 1 : 0; row < step.rows; ++row) {
        Placement copy = placements.front();
        copy.matrix.origin += step.columnOffset * column + step.rowOffset * row;
        placements.push_back(std::move(copy));
      }
    }
  }

  // Empty for an element, and for an id that dangles.
  OdArray<Placement>& find(OdDbObjectId id) {
    const auto found = placements_.find(id);
    return found == placements_.end() ? none_ : found->second;
  }

  std::unordered_map<OdDbObjectId, OdArray<Placement>> placements_;
  OdArray<Placement> none_;
  double copies_ = 0;
};

// The array copies in a definition show only its default state.
OdDbObjectIdArray withoutArrayCopies(OdDbObjectIdArray ids) {
  std::erase_if(ids, [](OdDbObjectId id) { return id.safeOpenObject()->hasXData(kArrayCopyApp); });
  return ids;
}

void copyDrawOrder(const OdDbBlockTableRecord& definition, const OdDbIdMapping& copies,
                   OdDbObjectId blockId) {
  OdDbObjectIdArray order;
  for (const OdDbObjectId id : definition.entityIdsInDrawOrder()) {
    if (const auto copy = copies.find(id); copy != copies.end()) order.push_back(copy->second);
  }
  blockId.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)
      ->getSortentsTable()
      ->setRelativeDrawOrder(order);
}

}  // namespace

OdDbObjectId addRepresentation(OdDbObjectId definitionId, const BlockEvaluation& evaluation) {
  const auto definition = definitionId.safeOpenObject<OdDbBlockTableRecord>();
  OdDbObjectIdArray sourceIds = withoutArrayCopies(definition->entityIds());
  Layout layout(sourceIds);
  for (const GeometryStep& step : evaluation.steps()) std::visit(layout, step);

  OdDbDatabase& database = *definition->database();
  const OdDbLayerLockOverride unlocked(database);
  const OdDbObjectId blockId = database.addBlock(kAnonymousBlockName);
  database.newRegApp(kRepBTagApp);
  blockId.safeOpenObject(OdDb::kForWrite)
      ->setXData(
          {{kDxfRegAppName, kRepBTagApp}, {kDxfXdInteger16, std::int16_t{1}}, {kDxfXdHandle, definitionId}});

  // The first round places the entities themselves, and each further one a copy of those that have one more.
  for (std::size_t round = 0; !sourceIds.empty(); ++round) {
    const bool needsOrder = round == 0 && !definition->sortentsTableId().isNull();
    OdDbIdMapping mapping;
    const OdDbObjectIdArray copyIds =
        database.deepCloneObjects(sourceIds, blockId, needsOrder ? &mapping : nullptr);
    if (needsOrder) copyDrawOrder(*definition, mapping, blockId);

    for (std::size_t index = 0; index < sourceIds.size(); ++index) {
      const OdDbObjectId sourceId = sourceIds[index];
      const auto copy = copyIds[index].safeOpenObject<OdDbEntity>(OdDb::kForWrite);
      layout.placementsOf(sourceId)[round].applyTo(*copy);
      if (evaluation.isControlled(sourceId)) {
        copy->setVisibility(evaluation.isHidden(sourceId) ? OdDb::kInvisible : OdDb::kVisible);
      }
    }
    std::erase_if(sourceIds, [&](OdDbObjectId id) { return layout.placementsOf(id).size() == round + 1; });
  }
  return blockId;
}

}  // namespace dynblock
