/*
 * Makes the three palette registries, attaches them to the class of drawings and finds them there
 * again for the rest of the program. addPaletteRegistries must run before any of the accessor
 * functions, which throw when their registry is not attached. The extension objects they return
 * are light handles: the source names live in a map inside the factory, keyed by class, and the
 * sources live in a separate registry, keyed by name.
 */
#include "sdk/palette/PaletteRegistries.h"

#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbEntity.h"
#include "sdk/palette/GeneralProperties.h"

namespace {

// Holds a reference to each attached registry, and tells removePaletteRegistries what to detach.
OdArray<OdRxObjectPtr> registries;

template <class Registry>
void addRegistry(OdRxClassSet& classes, OdString name) {
  classes.add<Registry>(std::move(name));
  registries.push_back(makeObject<Registry>());
  OdDbDatabase::desc()->addX(Registry::desc(), *registries.back());
}

template <class Registry>
Registry& registry() {
  // The result is null when nothing is attached, which is the case before addPaletteRegistries and
  // after removePaletteRegistries.
  Registry* const found = Registry::cast(OdDbDatabase::desc()->queryX(Registry::desc()));
  if (!found) throw OdError(eClassNotRegistered);
  return *found;
}

}  // namespace

ComPtr<IUnknown> OPMPropertyExtension::GetPropertyManager() const {
  return rxClass_ && rxClass_->isDerivedFrom(OdDbEntity::desc()) ? generalProperties() : nullptr;
}

bool OPMPerInstancePropertySources::SetPropertySourceAt(const BSTR& name,
                                                        const ComPtr<IPropertySource>& source) {
  // A null source is refused, and emplace never replaces an entry, so a source must be removed
  // before another can take its name.
  return source && sources_.emplace(name, source).second;
}

ComPtr<IPropertySource> OPMPerInstancePropertySources::GetPropertySourceAt(const BSTR& name) const {
  const auto found = sources_.find(name);
  return found == sources_.end() ? nullptr : found->second;
}

bool OPMPerInstancePropertySources::RemovePropertySourceAt(const BSTR& name) {
  return sources_.erase(name) > 0;
}

bool OPMPerInstancePropertyExtension::AddObjectPropertySourceName(const BSTR& name) const {
  // The index operator makes an empty list for a new class. The early return below cannot leave
  // that list behind empty, since an empty list does not contain the name.
  OdArray<BSTR>& names = names_[rxClass_];
  if (contains(names, name)) return false;
  names.push_back(name);
  return true;
}

bool OPMPerInstancePropertyExtension::RemoveObjectPropertySourceName(const BSTR& name) const {
  OdArray<BSTR>& names = names_[rxClass_];
  const bool removed = std::erase(names, name) > 0;
  // Drops the entry after its last name has gone, and also the one that the index operator has
  // just made for a class without names. The reference to the list is dead after this.
  if (names.empty()) names_.erase(rxClass_);
  return removed;
}

OdArray<BSTR> OPMPerInstancePropertyExtension::GetObjectPropertySourceNames() const {
  // Uses find, so that a mere question adds no entry for the class.
  const auto found = names_.find(rxClass_);
  return found == names_.end() ? OdArray<BSTR>() : found->second;
}

OPMPropertyExtension propertyExtensionOf(const OdRxClass* rxClass) {
  return registry<OPMPropertyExtensionFactory>().CreateOPMObjectProtocol(rxClass);
}

OPMPerInstancePropertyExtension perInstanceExtensionOf(const OdRxClass* rxClass) {
  return registry<OPMPerInstancePropertyExtensionFactory>().CreateOPMPerInstancePropertyExtension(rxClass);
}

OPMPerInstancePropertySources& perInstancePropertySources() {
  return registry<OPMPerInstancePropertySources>();
}

void addPaletteRegistries(OdRxClassSet& classes) {
  addRegistry<OPMPropertyExtensionFactory>(classes, L"OPMPropertyExtensionFactory");
  addRegistry<OPMPerInstancePropertySources>(classes, L"OPMPerInstancePropertySources");
  addRegistry<OPMPerInstancePropertyExtensionFactory>(classes, L"OPMPerInstancePropertyExtensionFactory");
}

void removePaletteRegistries() {
  // The registries are detached while the list still holds them, and released only afterwards.
  for (const OdRxObjectPtr& removed : registries) OdDbDatabase::desc()->delX(removed->isA());
  registries.clear();
}
