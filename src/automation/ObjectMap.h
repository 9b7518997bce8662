// The 33 wrapper classes, by family. Each is found through its default interface, to which the type library
// leads from a class id.
#pragma once

#include <span>

#include "ole/ComObject.h"
#include "ole/TypeLibrary.h"

struct ObjectMapEntry {
  IID defaultInterface;
  std::unique_ptr<CComObject> (*create)(const ClassInfo& classInfo);
};

using ObjectMap = std::span<const ObjectMapEntry>;

// The element wrapper is among the parameters'.
ObjectMap parameterWrappers();
ObjectMap measuringParameterWrappers();
ObjectMap actionWrappers();
ObjectMap gripWrappers();

template <class Wrapper, class Interface>
requires std::derived_from<Wrapper, Interface>
constexpr ObjectMapEntry objectEntry() {
  return {Interface::kIid, [](const ClassInfo& classInfo) -> std::unique_ptr<CComObject> {
            return std::make_unique<Wrapper>(classInfo);
          }};
}

// A wrapper whose interface has no member that the base does not answer already.
template <class Base, class Interface>
class PlainWrapper final : public Base, public virtual Interface {
 public:
  using Base::Base;
};
