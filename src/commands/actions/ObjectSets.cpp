#include "commands/actions/ObjectSets.h"

#include "common/CTzResString.h"
#include "common/ElementClasses.h"
#include "kit/db/entities/OdDbAttribute.h"
#include "sdk/Input.h"
#include "ui/KyUiMessageBox.h"

bool isUnlockedAttribute(const OdDbEntity& entity) {
  const OdDbAttributeDefinition* attribute = OdDbAttributeDefinition::cast(&entity);
  return attribute && !attribute->lockPositionInBlock();
}

bool canBeArrayed(const OdDbEntity& entity) {
  return !isGripEntity(&entity) && !isActionEntity(&entity) && !isParameterEntity(&entity) &&
         !OdDbAttributeDefinition::cast(&entity);
}

void reportArrayedElsewhere(int objectCount) {
  constexpr CTzResString kArrayedElsewhere{4324, L"\n%d 个对象已与某个阵列动作关联。"};
  if (objectCount > 0) kyutPrintf(kArrayedElsewhere.load(), objectCount);
}

void reportDependencyCycle() {
  constexpr CTzResString kCycle{
      4364,
      L"选择集中包含的某个参数或动作\n导致在块参照中出现无法解析的\n循环。\n\n请为该动作重新指定选择集。"};
  KyUiMessageBox(kCycle.load());
}
