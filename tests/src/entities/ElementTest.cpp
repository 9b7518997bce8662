/*
 * Builds the block editor that element tests start from and wraps each change in a committed
 * transaction, which a test can then take back with U.
 */
#include "src/entities/ElementTest.h"

#include "entities/actions/DisplacementActionEntity.h"

ElementTest::ElementTest() {
  run("-BEDIT Part\nLINE 0,-50 10,-50 \"\"\nSETVAR VIEWSIZE 500\nSETVAR BPARAMETERSIZE 2");
  line_ = id("LINE#1");
}

void ElementTest::step(const std::function<void()>& body) {
  OdDbTransaction transaction(database());
  body();
  transaction.commit();
}

void ElementTest::setErased(OdDbObjectId id, bool erased) {
  // Opening with kWithErased lets the same call bring an erased element back.
  step([&] { id.safeOpenObject(OdDb::kForWrite, OdDb::kWithErased)->erase(erased); });
}

OdDbObjectId ElementTest::add(const OdRxClass* rxClass) {
  OdDbObjectId added;
  step([&] {
    const auto element = rxClass->create().as<Element>();
    element->initParam();
    added = openModelSpace(&database(), OdDb::kForWrite)->appendOdDbEntity(*element);
    // The cast gives null for an action, which has no grips to set.
    if (const auto parameter = element.as<Parameter>()) parameter->setGripNumber(parameter->getGripLimit());
  });
  return added;
}

OdDbObjectId ElementTest::addAction(std::wstring_view className, OdDbObjectId parameterId) {
  OdDbObjectId added;
  step([&] {
    // add() runs its own step inside this one, so its transaction is nested in the outer one.
    added = add(OdRxClass::find(L"KyDbBlock" + OdString(className) + L"ActionEntity"));
    const auto action = added.safeOpenObject<Action>(OdDb::kForWrite);
    if (const auto displacement = action.as<DisplacementActionEntity>()) displacement->initConnections(1);
    action->setParameterId(parameterId, true);
    // A lookup action gets no objects to act on.
    if (action->kind() != ActionKind::kLookup) action->setActionObjectIds({line_});
    action->updateObjectIds(false);
  });
  return added;
}
