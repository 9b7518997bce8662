// The 26 concrete classes of authoring element, and how to tell them from other objects.
#pragma once

#include <span>

#include "base/Guid.h"
#include "kit/rx/OdRxObject.h"

struct ElementClass {
  enum Family { kParameter, kGrip, kAction };

  Family family;
  const wchar_t* name;
  const wchar_t* dxfName;
  CLSID classId;  // of its automation wrapper
  OdRxClass** slot;
  OdRxClass* (*parent)();
  OdRxClass::PseudoConstructor pseudoConstructor;

  // Null while it is not registered.
  OdRxClass* desc() const { return *slot; }
  // They throw eClassAlreadyRegistered and eClassNotRegistered.
  void rxInit() const;
  void rxUninit() const;
};

// In the order of registration, which has every class after its runtime parent.
std::span<const ElementClass> elementClasses();

void registerElementClasses();
void unregisterElementClasses();

// Null unless the class is one of the 26 itself.
const ElementClass* findElementClass(const OdRxClass* rxClass);
inline bool isElementClass(const OdRxClass* rxClass) { return findElementClass(rxClass) != nullptr; }

// These also hold for derived classes, and are false for null.
bool isParameterEntity(const OdRxObject* object);
bool isGripEntity(const OdRxObject* object);
bool isActionEntity(const OdRxObject* object);
