#include "kit/rx/OdRxObject.h"

#include <map>

namespace {

std::map<OdString, OdRxClass, std::less<>>& registeredClasses() {
  static std::map<OdString, OdRxClass, std::less<>> classes;
  return classes;
}

}  // namespace

bool OdRxObject::isKindOf(const OdRxClass* rxClass) const {
  const OdRxClass* own = isA();
  return own && own->isDerivedFrom(rxClass);
}

OdRxObject* OdRxObject::queryX(const OdRxClass* protocol) const {
  const OdRxClass* own = isA();
  if (!own) return nullptr;
  return own->isDerivedFrom(protocol) ? const_cast<OdRxObject*>(this) : own->queryX(protocol);
}

void OdRxObject::release() {
  if (--references_ == 0) delete this;
}

OdRxClass* OdRxClass::find(std::wstring_view name) {
  const auto found = registeredClasses().find(name);
  return found == registeredClasses().end() ? nullptr : &found->second;
}

bool OdRxClass::isDerivedFrom(const OdRxClass* ancestor) const {
  for (const OdRxClass* rxClass = this; rxClass; rxClass = rxClass->parent_) {
    if (rxClass == ancestor) return true;
  }
  return false;
}

void OdRxClass::addX(const OdRxClass* protocol, OdRxObject& extension) {
  delX(protocol);
  extensions_.emplace_back(protocol, &extension);
}

void OdRxClass::delX(const OdRxClass* protocol) {
  std::erase_if(extensions_, [&](const auto& entry) { return entry.first == protocol; });
}

OdRxObject* OdRxClass::queryX(const OdRxClass* protocol) const {
  for (const auto& [served, extension] : extensions_) {
    if (served == protocol) return extension;
  }
  return parent_ ? parent_->queryX(protocol) : nullptr;
}

void newOdRxClass(OdRxClass*& slot, const OdRxClassInfo& info, const OdRxClass* parent,
                  OdRxClass::PseudoConstructor constructor) {
  if (slot || OdRxClass::find(info.name)) throw OdError(eClassAlreadyRegistered);
  slot = &registeredClasses().try_emplace(info.name, info, parent, constructor).first->second;
}

void deleteOdRxClass(OdRxClass*& slot) {
  if (!slot) throw OdError(eClassNotRegistered);
  registeredClasses().erase(OdString(std::exchange(slot, nullptr)->name()));
}

OdRxClassSet::~OdRxClassSet() {
  for (; !slots_.empty(); slots_.pop_back()) deleteOdRxClass(*slots_.back());
}
