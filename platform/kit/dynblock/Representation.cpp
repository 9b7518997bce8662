#include "kit/dynblock/Representation.h"

#include "base/UserBreak.h"
#include "kit/db/ObjectIdIndex.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/entities/OdDbAttribute.h"
#include "kit/dynblock/ArrayCopyPlan.h"
#include "kit/dynblock/DynamicBlockNames.h"

namespace dynblock {

namespace {

// Leaves room to multiply by any sane coordinate without overflow, which no file could hold.
constexpr double kLargestMagnitude = 1e100;

void requireMeasurable(const OdGeVector3d& vector) {
  if (!(vector.length() < kLargestMagnitude)) throw OdError(eValueOutOfRange);
}

// What becomes of one copy of an entity. It is stretched first and transformed last, whatever the order of
// the actions, because mirroring can renumber its stretch points. Copies that the same actions move alike
// share their matrix, which is kept by the layout.
struct Placement {
  struct Stretch {
    const OdArray<int>* indices;
    OdGeVector3d offset;
  };

  OdArray<Stretch> stretches;
  std::size_t matrix = 0;
};

// What the steps make of each entity of the definition: first the placement of the entity itself, then
// those of its array copies, which later steps carry along with it; and whether the visibility states decide
// about it, and hide it.
class Layout {
 public:
  struct Entity {
    Placement own;
    OdArray<Placement> copies;
    bool controlled = false;
    bool hidden = false;
    // The last visibility step that showed it.
    int shownBy = -1;

    std::size_t placementCount() const { return copies.size() + 1; }
    const Placement& placement(std::size_t round) const { return round == 0 ? own : copies[round - 1]; }

    template <class Change>
    void forEachPlacement(Change change) {
      change(own);
      for (Placement& copy : copies) change(copy);
    }
  };

  explicit Layout(const OdDbObjectIdArray& sourceIds) : entities_(sourceIds.size()), indices_(sourceIds) {}

  const Entity& of(OdDbObjectId id) const { return entities_[indices_.find(id).value()]; }

  void applyTo(OdDbEntity& entity, const Placement& placement) const {
    for (const Placement::Stretch& stretch : placement.stretches) {
      requireMeasurable(stretch.offset);
      entity.moveStretchPointsAt(*stretch.indices, stretch.offset);
    }
    const OdGeMatrix3d& matrix = matrices_[placement.matrix];
    if (matrix.isIdentity()) return;
    requireMeasurable(matrix.origin.asVector());
    requireMeasurable(matrix.xAxis);
    entity.transformBy(matrix);
  }

  void operator()(const TransformStep& step) {
    std::unordered_map<std::size_t, std::size_t> moved;
    for (const OdDbObjectId id : step.objectIds) {
      if (Entity* entity = find(id)) {
        entity->forEachPlacement([&](Placement& placement) {
          const auto [found, added] = moved.try_emplace(placement.matrix, matrices_.size());
          if (added) matrices_.push_back(step.matrix * matrices_[placement.matrix]);
          placement.matrix = found->second;
        });
      }
    }
  }

  void operator()(const StretchStep& step) {
    std::unordered_map<std::size_t, OdGeVector3d> offsets;
    for (const auto& [ids, indices] : step.points) {
      for (const OdDbObjectId id : ids) {
        if (Entity* entity = find(id)) {
          entity->forEachPlacement([&](Placement& placement) {
            const auto [found, added] = offsets.try_emplace(placement.matrix);
            if (added) found->second = matrices_[placement.matrix].inverse() * step.offset;
            placement.stretches.push_back({&indices, found->second});
          });
        }
      }
    }
  }

  void operator()(const ArrayStep& step) {
    for (const OdDbObjectId id : step.objectIds) {
      Entity* const entity = find(id);
      if (!entity || id.isKindOf<OdDbAttributeDefinition>()) continue;
      copies_.add(id, step.columns, step.rows);
      if (copies_.excess() != ArrayCopyPlan::Excess::kNone) throw OdError(eTooManyObjects);
      addCopies(*entity, step);
    }
  }

  void apply(const OdArray<VisibilityStep>& steps) {
    for (int stepIndex = 0; stepIndex < countOf(steps); ++stepIndex) {
      for (const OdDbObjectId id : steps[stepIndex].visibleIds) {
        if (Entity* entity = find(id)) entity->shownBy = stepIndex;
      }
      for (const OdDbObjectId id : steps[stepIndex].controlledIds) {
        if (Entity* entity = find(id)) {
          entity->controlled = true;
          entity->hidden = entity->hidden || entity->shownBy != stepIndex;
        }
      }
    }
  }

 private:
  void addCopies(Entity& entity, const ArrayStep& step) {
    ArrayCopyPlan::forEachCopy(step.columns, step.rows, step.columnOffset, step.rowOffset,
                               [&](const OdGeVector3d& offset) {
                                 OdGeMatrix3d matrix = matrices_[entity.own.matrix];
                                 matrix.origin += offset;
                                 matrices_.push_back(matrix);
                                 entity.copies.push_back({entity.own.stretches, matrices_.size() - 1});
                               });
  }

  // None for an element, and for an id that dangles.
  Entity* find(OdDbObjectId id) {
    const std::optional<std::size_t> index = indices_.find(id);
    return index ? &entities_[*index] : nullptr;
  }

  OdArray<Entity> entities_;
  ObjectIdIndex indices_;
  OdArray<OdGeMatrix3d> matrices_{OdGeMatrix3d()};
  ArrayCopyPlan copies_;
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
  layout.apply(evaluation.visibilitySteps());

  OdDbDatabase& database = *definition->database();
  const OdDbLayerLockOverride unlocked(database);
  const OdDbObjectId blockId = database.addBlock(kAnonymousBlockName);
  database.newRegApp(kRepBTagApp);
  blockId.safeOpenObject(OdDb::kForWrite)
      ->setXData(
          {{kDxfRegAppName, kRepBTagApp}, {kDxfXdInteger16, std::int16_t{1}}, {kDxfXdHandle, definitionId}});

  // The first round places the entities themselves, and each further one a copy of those that have one more.
  for (std::size_t round = 0; !sourceIds.empty(); ++round) {
    odCheckUserBreak();
    const bool needsOrder = round == 0 && !definition->sortentsTableId().isNull();
    OdDbIdMapping mapping;
    const OdDbObjectIdArray copyIds =
        database.deepCloneObjects(sourceIds, blockId, needsOrder ? &mapping : nullptr);
    if (needsOrder) copyDrawOrder(*definition, mapping, blockId);

    for (std::size_t index = 0; index < sourceIds.size(); ++index) {
      const Layout::Entity& entity = layout.of(sourceIds[index]);
      const auto copy = copyIds[index].safeOpenObject<OdDbEntity>(OdDb::kForWrite);
      layout.applyTo(*copy, entity.placement(round));
      if (entity.controlled) copy->setVisibility(entity.hidden ? OdDb::kInvisible : OdDb::kVisible);
    }
    std::erase_if(sourceIds, [&](OdDbObjectId id) { return layout.of(id).placementCount() == round + 1; });
  }
  return blockId;
}

}  // namespace dynblock
