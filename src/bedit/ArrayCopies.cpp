#include "bedit/ArrayCopies.h"

#include "common/ElementClasses.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/parameters/KyDbBlockLinearParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"
#include "kit/db/entities/OdDbAttribute.h"
#include "kit/dynblock/ArrayCopyPlan.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "kit/dynblock/OdDbBlockAction.h"

namespace {

// One direction of an array. The count includes the original, and may be too large for any integer.
struct Run {
  double count = 1;
  OdGeVector3d step;
};

// As many offsets as fit the span, counted as the evaluator counts them.
Run runAlong(const OdGeVector3d& span, double offset) {
  return {OdDbBlockArrayAction::timesThatFit(offset, span.length()), span.normal() * offset};
}

struct ArrayPlan {
  OdDbObjectIdArray objects;
  Run columns, rows;

  bool copiesAny() const { return columns.count * rows.count > 1 && !objects.empty(); }
};

ArrayPlan planOf(const KyDbBlockArrayActionEntity& action) {
  ArrayPlan plan{action.getActionObjectIds()};
  std::erase_if(plan.objects, [](OdDbObjectId id) {
    return id.isKindOf<OdDbAttributeDefinition>() || isElementClass(id.objectClass());
  });

  const auto parameter = action.getParameterEntity();
  if (const auto xy = parameter.as<KyDbBlockXYParameterEntity>()) {
    const OdGeVector3d diagonal = xy->getEndPosition() - xy->getPosition();
    plan.columns = runAlong({diagonal.x, 0}, action.getColOffset());
    plan.rows = runAlong({0, diagonal.y}, action.getRowOffset());
  } else if (const auto linear = parameter.as<KyDbBlockLinearParameterEntity>()) {
    plan.columns = runAlong(linear->getEndPosition() - linear->getPosition(), action.getColOffset());
  }
  return plan;
}

void makeArrayCopy(OdDbDatabase& database, const OdDbObjectIdArray& objects, const OdGeVector3d& offset,
                   OdDbObjectIdArray& copies) {
  for (const OdDbObjectId id : database.deepCloneObjects(objects, database.getModelSpaceId())) {
    const auto copy = id.safeOpenObject<OdDbEntity>(OdDb::kForWrite);
    throwIfFailed(copy->transformBy(OdGeMatrix3d::translation(offset)));
    copy->setXData({{kDxfRegAppName, kArrayCopyApp}, {kDxfXdInteger16, std::int16_t{1}}});
    copies.push_back(id);
  }
}

void copyArrayForParameter(OdDbDatabase& database, const ArrayPlan& plan, OdDbObjectIdArray& copies) {
  database.newRegApp(kArrayCopyApp);
  ArrayCopyPlan::forEachCopy(
      plan.columns.count, plan.rows.count, plan.columns.step, plan.rows.step,
      [&](const OdGeVector3d& offset) { makeArrayCopy(database, plan.objects, offset, copies); });
}

}  // namespace

OdDbObjectIdArray addArrayActionCopies(OdDbDatabase& database, const OdDbObjectIdArray& elementIds) {
  OdArray<ArrayPlan> plans;
  ArrayCopyPlan bound;
  for (const OdDbObjectId id : elementIds) {
    // The others are not opened.
    if (!id.isKindOf<KyDbBlockArrayActionEntity>()) continue;
    const auto action = id.openObject<KyDbBlockArrayActionEntity>();
    if (!action) continue;
    ArrayPlan plan = planOf(*action);
    for (const OdDbObjectId object : plan.objects) bound.add(object, plan.columns.count, plan.rows.count);
    if (plan.copiesAny()) plans.push_back(std::move(plan));
  }
  switch (bound.excess()) {
    case ArrayCopyPlan::Excess::kCopies:
      throw OdError(eTooManyObjects, L"阵列动作生成的副本超过一百万个。");
    case ArrayCopyPlan::Excess::kObjectsAndPoints:
      throw OdError(eTooManyObjects, L"阵列动作生成的副本所含的对象和点超过二百万个。");
    case ArrayCopyPlan::Excess::kNone:
      break;
  }

  OdDbObjectIdArray copies;
  for (const ArrayPlan& plan : plans) copyArrayForParameter(database, plan, copies);
  return copies;
}
