#include "common/ElementClasses.h"

#include <algorithm>

#include "common/ElementClassIds.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/actions/KyDbBlockFlipActionEntity.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockMoveActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/actions/KyDbBlockRotateActionEntity.h"
#include "entities/actions/KyDbBlockScaleActionEntity.h"
#include "entities/actions/KyDbBlockStretchActionEntity.h"
#include "entities/grips/KyDbBlockAlignmentGripEntity.h"
#include "entities/grips/KyDbBlockFlipGripEntity.h"
#include "entities/grips/KyDbBlockLinearGripEntity.h"
#include "entities/grips/KyDbBlockLookupGripEntity.h"
#include "entities/grips/KyDbBlockPolarGripEntity.h"
#include "entities/grips/KyDbBlockRotationGripEntity.h"
#include "entities/grips/KyDbBlockVisibilityGripEntity.h"
#include "entities/grips/KyDbBlockXYGripEntity.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "entities/parameters/KyDbBlockLinearParameterEntity.h"
#include "entities/parameters/KyDbBlockLookupParameterEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"

namespace {

constexpr int kDwgVersion = 25;
constexpr int kProxyFlags = 1152;

// The abstract bases have no runtime class, so to the kit most elements are children of OdDbEntity.
template <class Element, class Parent = OdDbEntity>
constexpr ElementClass row(ElementClass::Family family, const wchar_t* name, const wchar_t* dxfName,
                           CLSID classId) {
  // Opening an object as a class of the kit follows the runtime parents.
  static_assert(std::is_base_of_v<Parent, Element>);
  return {family, name, dxfName, classId, &rxClassOf<Element>, &Parent::desc, &pseudoConstructor<Element>};
}

using enum ElementClass::Family;

constexpr ElementClass kElementClasses[] = {
    row<KyDbBlockAlignmentParameterEntity>(kParameter, L"KyDbBlockAlignmentParameterEntity",
                                           L"ALIGNMENTPARAMETERENTITY",
                                           CLSID_KyvoBlockAlignmentParameterEntity),
    row<KyDbBlockBasepointParameterEntity>(kParameter, L"KyDbBlockBasepointParameterEntity",
                                           L"BASEPOINTPARAMETERENTITY",
                                           CLSID_KyvoBlockBasepointParameterEntity),
    row<KyDbBlockFlipParameterEntity>(kParameter, L"KyDbBlockFlipParameterEntity", L"FLIPPARAMETERENTITY",
                                      CLSID_KyvoBlockFlipParameterEntity),
    row<KyDbBlockLinearParameterEntity>(kParameter, L"KyDbBlockLinearParameterEntity",
                                        L"LINEARPARAMETERENTITY", CLSID_KyvoBlockLinearParameterEntity),
    row<KyDbBlockLookupParameterEntity>(kParameter, L"KyDbBlockLookupParameterEntity",
                                        L"LOOKUPPARAMETERENTITY", CLSID_KyvoBlockLookupParameterEntity),
    row<KyDbBlockPointParameterEntity>(kParameter, L"KyDbBlockPointParameterEntity", L"POINTPARAMETERENTITY",
                                       CLSID_KyvoBlockPointParameterEntity),
    row<KyDbBlockPolarParameterEntity, KyDbBlockLinearParameterEntity>(
        kParameter, L"KyDbBlockPolarParameterEntity", L"POLARPARAMETERENTITY",
        CLSID_KyvoBlockPolarParameterEntity),
    row<KyDbBlockRotationParameterEntity>(kParameter, L"KyDbBlockRotationParameterEntity",
                                          L"ROTATIONPARAMETERENTITY", CLSID_KyvoBlockRotationParameterEntity),
    row<KyDbBlockVisibilityParameterEntity, KyDbBlockLookupParameterEntity>(
        kParameter, L"KyDbBlockVisibilityParameterEntity", L"VISIBILITYPARAMETERENTITY",
        CLSID_KyvoBlockVisibilityParameterEntity),
    row<KyDbBlockXYParameterEntity>(kParameter, L"KyDbBlockXYParameterEntity", L"XYPARAMETERENTITY",
                                    CLSID_KyvoBlockXYParameterEntity),
    row<KyDbBlockAlignmentGripEntity>(kGrip, L"KyDbBlockAlignmentGripEntity", L"ALIGNMENTGRIPENTITY",
                                      CLSID_KyvoBlockAlignmentGripEntity),
    row<KyDbBlockFlipGripEntity>(kGrip, L"KyDbBlockFlipGripEntity", L"FLIPGRIPENTITY",
                                 CLSID_KyvoBlockFlipGripEntity),
    row<KyDbBlockLinearGripEntity>(kGrip, L"KyDbBlockLinearGripEntity", L"LINEARGRIPENTITY",
                                   CLSID_KyvoBlockLinearGripEntity),
    row<KyDbBlockLookupGripEntity>(kGrip, L"KyDbBlockLookupGripEntity", L"LOOKUPGRIPENTITY",
                                   CLSID_KyvoBlockLookupGripEntity),
    row<KyDbBlockXYGripEntity>(kGrip, L"KyDbBlockXYGripEntity", L"XYGRIPENTITY", CLSID_KyvoBlockXYGripEntity),
    row<KyDbBlockPolarGripEntity, KyDbBlockXYGripEntity>(kGrip, L"KyDbBlockPolarGripEntity",
                                                         L"POLARGRIPENTITY", CLSID_KyvoBlockPolarGripEntity),
    row<KyDbBlockRotationGripEntity>(kGrip, L"KyDbBlockRotationGripEntity", L"ROTATIONGRIPENTITY",
                                     CLSID_KyvoBlockRotationGripEntity),
    row<KyDbBlockVisibilityGripEntity, KyDbBlockLookupGripEntity>(kGrip, L"KyDbBlockVisibilityGripEntity",
                                                                  L"VISIBILITYGRIPENTITY",
                                                                  CLSID_KyvoBlockVisibilityGripEntity),
    row<KyDbBlockArrayActionEntity>(kAction, L"KyDbBlockArrayActionEntity", L"ARRAYACTIONENTITY",
                                    CLSID_KyvoBlockArrayActionEntity),
    row<KyDbBlockFlipActionEntity>(kAction, L"KyDbBlockFlipActionEntity", L"FLIPACTIONENTITY",
                                   CLSID_KyvoBlockFlipActionEntity),
    row<KyDbBlockLookupActionEntity>(kAction, L"KyDbBlockLookupActionEntity", L"LOOKUPACTIONENTITY",
                                     CLSID_KyvoBlockLookupActionEntity),
    row<KyDbBlockMoveActionEntity>(kAction, L"KyDbBlockMoveActionEntity", L"MOVEACTIONENTITY",
                                   CLSID_KyvoBlockMoveActionEntity),
    row<KyDbBlockStretchActionEntity>(kAction, L"KyDbBlockStretchActionEntity", L"STRETCHACTIONENTITY",
                                      CLSID_KyvoBlockStretchActionEntity),
    row<KyDbBlockPolarStretchActionEntity, KyDbBlockStretchActionEntity>(
        kAction, L"KyDbBlockPolarStretchActionEntity", L"POLARSTRETCHACTIONENTITY",
        CLSID_KyvoBlockPolarStretchActionEntity),
    row<KyDbBlockRotateActionEntity>(kAction, L"KyDbBlockRotateActionEntity", L"ROTATEACTIONENTITY",
                                     CLSID_KyvoBlockRotateActionEntity),
    row<KyDbBlockScaleActionEntity>(kAction, L"KyDbBlockScaleActionEntity", L"SCALEACTIONENTITY",
                                    CLSID_KyvoBlockScaleActionEntity),
};

bool isOfFamily(const OdRxObject* object, ElementClass::Family family) {
  for (const OdRxClass* rxClass = object ? object->isA() : nullptr; rxClass; rxClass = rxClass->parent()) {
    if (const ElementClass* found = findElementClass(rxClass)) return found->family == family;
  }
  return false;
}

}  // namespace

void ElementClass::rxInit() const {
  const OdRxClassInfo info{.name = name,
                           .dxfName = dxfName,
                           .appName = L"ObjectDBX Classes",
                           .dwgVersion = kDwgVersion,
                           .proxyFlags = kProxyFlags};
  newOdRxClass(*slot, info, parent(), pseudoConstructor);
}

void ElementClass::rxUninit() const { deleteOdRxClass(*slot); }

std::span<const ElementClass> elementClasses() { return kElementClasses; }

void registerElementClasses() {
  for (const ElementClass& elementClass : kElementClasses) elementClass.rxInit();
}

void unregisterElementClasses() {
  std::for_each(std::rbegin(kElementClasses), std::rend(kElementClasses),
                [](const ElementClass& elementClass) { elementClass.rxUninit(); });
}

const ElementClass* findElementClass(const OdRxClass* rxClass) {
  // This is asked of every entity of a block, and the kit's own classes are told apart at a glance.
  if (!rxClass || rxClass->info().proxyFlags != kProxyFlags) return nullptr;
  for (const ElementClass& elementClass : kElementClasses) {
    if (elementClass.desc() == rxClass) return &elementClass;
  }
  return nullptr;
}

bool isParameterEntity(const OdRxObject* object) { return isOfFamily(object, kParameter); }

bool isGripEntity(const OdRxObject* object) { return isOfFamily(object, kGrip); }

bool isActionEntity(const OdRxObject* object) { return isOfFamily(object, kAction); }
