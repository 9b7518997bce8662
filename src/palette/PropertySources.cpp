/*
 * Registers the two property sources with the host and records each granted step, so that
 * unregistering can reverse those steps and no others. A source goes into the host's table under
 * its name, and each class is then given that name. A refused step throws through require and
 * leaves the record of the earlier steps in registrations, which unregisterPropertySources works
 * from.
 */
#include "palette/PropertySources.h"

#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/actions/KyDbBlockFlipActionEntity.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockMoveActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/actions/KyDbBlockRotateActionEntity.h"
#include "entities/actions/KyDbBlockScaleActionEntity.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "ole/ComError.h"
#include "palette/COPMAuthEntityPropSrc.h"
#include "palette/DbBlockParameterSource.h"
#include "sdk/palette/PaletteRegistries.h"

namespace {

struct Registration {
  BSTR name;
  // Null when another owner's source has the name.
  ComPtr<IPropertySource> addedSource;
  // Those that were given the name.
  OdArray<const OdRxClass*> classes;
};

// State of the whole module. An entry is added before the host is asked to change anything for it,
// and is filled in step by step, so it matches what was granted even after a throw.
OdArray<Registration> registrations;

void require(bool granted) {
  if (!granted) throw _com_error(E_FAIL);
}

void requirePaletteSupport(const OdRxClass* rxClass) {
  require(propertyExtensionOf(rxClass).GetPropertyManager() != nullptr);
}

BSTR nameOf(IPropertySource& source) {
  BSTR name;
  require(SUCCEEDED(source.get_Name(&name)));
  return name;
}

void addSource(Registration& registration, const ComPtr<IPropertySource>& source) {
  require(perInstancePropertySources().SetPropertySourceAt(registration.name, source));
  // Set only once the host has agreed, as withdraw takes a non-null value to mean that the entry
  // in the table is the module's own.
  registration.addedSource = source;
}

void addClass(Registration& registration, const OdRxClass* rxClass) {
  require(perInstanceExtensionOf(rxClass).AddObjectPropertySourceName(registration.name));
  registration.classes.push_back(rxClass);
}

void registerBlockReferenceSource() {
  requirePaletteSupport(OdDbBlockReference::desc());
  const ComPtr<IPropertySource> source = makeComObject<DbBlockParameterSource>();
  // The reference holds only until the next emplace_back, which may move the entries; none happens
  // while it is in use.
  Registration& registration = registrations.emplace_back(Registration{nameOf(*source)});
  addSource(registration, source);
  addClass(registration, OdDbBlockReference::desc());
}

OdArray<const OdRxClass*> authoringClasses() {
  // A parameter kind with rows in COPMAuthEntityPropSrc also needs its class here, or the class is
  // never given the source's name.
  return {
      KyDbBlockArrayActionEntity::desc(),     KyDbBlockFlipActionEntity::desc(),
      KyDbBlockMoveActionEntity::desc(),      KyDbBlockPolarStretchActionEntity::desc(),
      KyDbBlockRotateActionEntity::desc(),    KyDbBlockScaleActionEntity::desc(),
      KyDbBlockStretchActionEntity::desc(),   KyDbBlockLookupActionEntity::desc(),
      KyDbBlockLinearParameterEntity::desc(), KyDbBlockPolarParameterEntity::desc(),
      KyDbBlockXYParameterEntity::desc(),     KyDbBlockRotationParameterEntity::desc(),
  };
}

void registerAuthoringSource() {
  const ComPtr<IPropertySource> source = makeComObject<COPMAuthEntityPropSrc>();
  Registration& registration = registrations.emplace_back(Registration{nameOf(*source)});
  // When the name is taken, addedSource stays null and the classes still get the name, so they are
  // served by the source that is already there.
  if (!perInstancePropertySources().GetPropertySourceAt(registration.name)) addSource(registration, source);
  for (const OdRxClass* rxClass : authoringClasses()) {
    requirePaletteSupport(rxClass);
    addClass(registration, rxClass);
  }
}

// False when any part of it was no longer there.
bool withdraw(const Registration& registration) {
  bool complete = true;
  for (const OdRxClass* rxClass : registration.classes) {
    // The operator &= does not short-circuit, so the remaining classes are still withdrawn after
    // one has failed.
    complete &= perInstanceExtensionOf(rxClass).RemoveObjectPropertySourceName(registration.name);
  }
  OPMPerInstancePropertySources& sources = perInstancePropertySources();
  const ComPtr<IPropertySource> registered = sources.GetPropertySourceAt(registration.name);
  // A source that someone else has since put under the name is left in place. If the name has no
  // source any more, the removal is still tried, and its answer counts towards the result.
  if (registration.addedSource && (!registered || registered == registration.addedSource)) {
    complete &= sources.RemovePropertySourceAt(registration.name);
  }
  return complete;
}

}  // namespace

void registerPropertySources() {
  registerBlockReferenceSource();
  registerAuthoringSource();
}

void unregisterPropertySources() {
  bool complete = true;
  // The list is emptied before the first withdrawal, so a second call finds nothing to do, even
  // when this one throws.
  for (const Registration& registration : std::exchange(registrations, {})) {
    complete &= withdraw(registration);
  }
  // Comes after the loop, so that a failure in one registration does not keep the other from being
  // withdrawn.
  require(complete);
}
