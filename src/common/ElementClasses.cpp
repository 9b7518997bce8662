#include "common/ElementClasses.h"

#include <algorithm>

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
  return {family, name, dxfName, classId, &rxClassOf<Element>, &Parent::desc, &pseudoConstructor<Element>};
}

using enum ElementClass::Family;

constexpr ElementClass kElementClasses[] = {
    row<KyDbBlockAlignmentParameterEntity>(kParameter, L"KyDbBlockAlignmentParameterEntity",
                                           L"ALIGNMENTPARAMETERENTITY",
                                           "{B513F335-0D70-40A0-835C-CF7A2DAEAB00}"_guid),
    row<KyDbBlockBasepointParameterEntity>(kParameter, L"KyDbBlockBasepointParameterEntity",
                                           L"BASEPOINTPARAMETERENTITY",
                                           "{1CE31D31-2EDB-4949-A916-00B26234D5E8}"_guid),
    row<KyDbBlockFlipParameterEntity>(kParameter, L"KyDbBlockFlipParameterEntity", L"FLIPPARAMETERENTITY",
                                      "{E594CE93-019E-4739-955C-E13C74A1D333}"_guid),
    row<KyDbBlockLinearParameterEntity>(kParameter, L"KyDbBlockLinearParameterEntity",
                                        L"LINEARPARAMETERENTITY",
                                        "{398617F5-3679-4AAD-9E85-0ED4EC54D05F}"_guid),
    row<KyDbBlockLookupParameterEntity>(kParameter, L"KyDbBlockLookupParameterEntity",
                                        L"LOOKUPPARAMETERENTITY",
                                        "{2A366A72-51F5-4C6E-95B7-254DDB4D02BE}"_guid),
    row<KyDbBlockPointParameterEntity>(kParameter, L"KyDbBlockPointParameterEntity", L"POINTPARAMETERENTITY",
                                       "{4D9F9E70-7CC2-4178-9905-2C78A23EC174}"_guid),
    row<KyDbBlockPolarParameterEntity, KyDbBlockLinearParameterEntity>(
        kParameter, L"KyDbBlockPolarParameterEntity", L"POLARPARAMETERENTITY",
        "{1AFD145C-2C1A-46E5-AB36-454B2679350E}"_guid),
    row<KyDbBlockRotationParameterEntity>(kParameter, L"KyDbBlockRotationParameterEntity",
                                          L"ROTATIONPARAMETERENTITY",
                                          "{209ED653-4CD3-4ABB-83B4-71EAC183D79A}"_guid),
    row<KyDbBlockVisibilityParameterEntity, KyDbBlockLookupParameterEntity>(
        kParameter, L"KyDbBlockVisibilityParameterEntity", L"VISIBILITYPARAMETERENTITY",
        "{D353D390-AA8A-4368-A032-34972F3130EA}"_guid),
    row<KyDbBlockXYParameterEntity>(kParameter, L"KyDbBlockXYParameterEntity", L"XYPARAMETERENTITY",
                                    "{6EE10C7F-12D5-42BA-9B41-64CC48A99BCA}"_guid),
    row<KyDbBlockAlignmentGripEntity>(kGrip, L"KyDbBlockAlignmentGripEntity", L"ALIGNMENTGRIPENTITY",
                                      "{94ED556C-F16A-4687-870D-750D959134BD}"_guid),
    row<KyDbBlockFlipGripEntity>(kGrip, L"KyDbBlockFlipGripEntity", L"FLIPGRIPENTITY",
                                 "{5E167F80-F127-4717-8F5C-1EB5AB43A33E}"_guid),
    row<KyDbBlockLinearGripEntity>(kGrip, L"KyDbBlockLinearGripEntity", L"LINEARGRIPENTITY",
                                   "{A7C5E943-429E-4CE1-BFE8-86F3E208585B}"_guid),
    row<KyDbBlockLookupGripEntity>(kGrip, L"KyDbBlockLookupGripEntity", L"LOOKUPGRIPENTITY",
                                   "{4E7DFAA8-AAC7-4F0E-A8E4-30C48088CCF6}"_guid),
    row<KyDbBlockXYGripEntity>(kGrip, L"KyDbBlockXYGripEntity", L"XYGRIPENTITY",
                               "{4E707E12-94FC-4A73-8F5B-A264F32DE825}"_guid),
    row<KyDbBlockPolarGripEntity, KyDbBlockXYGripEntity>(kGrip, L"KyDbBlockPolarGripEntity",
                                                         L"POLARGRIPENTITY",
                                                         "{12821677-13F0-48D8-8E5F-1F5F4F688D21}"_guid),
    row<KyDbBlockRotationGripEntity>(kGrip, L"KyDbBlockRotationGripEntity", L"ROTATIONGRIPENTITY",
                                     "{E0DA5739-0427-41D5-B27F-CFC03917E6A7}"_guid),
    row<KyDbBlockVisibilityGripEntity, KyDbBlockLookupGripEntity>(
        kGrip, L"KyDbBlockVisibilityGripEntity", L"VISIBILITYGRIPENTITY",
        "{21E89CD3-4448-40F0-B12F-287887E78123}"_guid),
    row<KyDbBlockArrayActionEntity>(kAction, L"KyDbBlockArrayActionEntity", L"ARRAYACTIONENTITY",
                                    "{D54122B2-5DA4-47B9-8CC1-CD75C88AA651}"_guid),
    row<KyDbBlockFlipActionEntity>(kAction, L"KyDbBlockFlipActionEntity", L"FLIPACTIONENTITY",
                                   "{F3ACB9C7-2257-4F5D-B81A-310A1A4138CF}"_guid),
    row<KyDbBlockLookupActionEntity>(kAction, L"KyDbBlockLookupActionEntity", L"LOOKUPACTIONENTITY",
                                     "{BC36B4CF-C6B2-477B-9D51-F98AAB683E28}"_guid),
    row<KyDbBlockMoveActionEntity>(kAction, L"KyDbBlockMoveActionEntity", L"MOVEACTIONENTITY",
                                   "{C3B9DD42-0C08-433C-ACB3-EE0CA57EF9E6}"_guid),
    row<KyDbBlockStretchActionEntity>(kAction, L"KyDbBlockStretchActionEntity", L"STRETCHACTIONENTITY",
                                      "{949EBD81-AAFE-41E5-A893-65F3B440B588}"_guid),
    row<KyDbBlockPolarStretchActionEntity, KyDbBlockStretchActionEntity>(
        kAction, L"KyDbBlockPolarStretchActionEntity", L"POLARSTRETCHACTIONENTITY",
        "{6A313F3C-29CA-4D7A-9C7F-419AE824B9D0}"_guid),
    row<KyDbBlockRotateActionEntity>(kAction, L"KyDbBlockRotateActionEntity", L"ROTATEACTIONENTITY",
                                     "{4B2B2314-5334-46C3-9914-902188F638CB}"_guid),
    row<KyDbBlockScaleActionEntity>(kAction, L"KyDbBlockScaleActionEntity", L"SCALEACTIONENTITY",
                                    "{4F740B1D-6856-404A-9225-D2C9A8A571C5}"_guid),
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
