// Which property sources the palette asks about an object. Each class has a list of source names, and one
// registry has the source for each name.
//
// The three registries are protocol extensions of the class of drawings, and live as long as the Sdk.
#pragma once

#include <map>

#include "kit/rx/OdRxObject.h"
#include "sdk/palette/DynamicProperties.h"

class OPMPropertyExtension {
 public:
  explicit OPMPropertyExtension(const OdRxClass* rxClass) : rxClass_(rxClass) {}

  // The object that describes the rows which all objects of the class have. Null when the palette cannot
  // show them: it shows entities.
  ComPtr<IUnknown> GetPropertyManager() const;

 private:
  const OdRxClass* rxClass_;
};

class OPMPropertyExtensionFactory : public OdRxObject {
  KY_RX_CLASS(OPMPropertyExtensionFactory)

 public:
  OPMPropertyExtension CreateOPMObjectProtocol(const OdRxClass* rxClass) const {
    return OPMPropertyExtension(rxClass);
  }
};

class OPMPerInstancePropertySources : public OdRxObject {
  KY_RX_CLASS(OPMPerInstancePropertySources)

 public:
  // False when the name is taken.
  bool SetPropertySourceAt(const BSTR& name, const ComPtr<IPropertySource>& source);
  // Null, and false, when there is none.
  ComPtr<IPropertySource> GetPropertySourceAt(const BSTR& name) const;
  bool RemovePropertySourceAt(const BSTR& name);

 private:
  std::map<BSTR, ComPtr<IPropertySource>> sources_;
};

// The source names of one class. Nothing is kept for a class that has none, so it may be unregistered.
class OPMPerInstancePropertyExtension {
 public:
  using NamesByClass = std::map<const OdRxClass*, OdArray<BSTR>>;

  OPMPerInstancePropertyExtension(NamesByClass& names, const OdRxClass* rxClass)
      : names_(names), rxClass_(rxClass) {}

  // False when the class has the name already, and when it has not.
  bool AddObjectPropertySourceName(const BSTR& name) const;
  bool RemoveObjectPropertySourceName(const BSTR& name) const;
  // Without those of its parents.
  OdArray<BSTR> GetObjectPropertySourceNames() const;

 private:
  NamesByClass& names_;
  const OdRxClass* rxClass_;
};

class OPMPerInstancePropertyExtensionFactory : public OdRxObject {
  KY_RX_CLASS(OPMPerInstancePropertyExtensionFactory)

 public:
  OPMPerInstancePropertyExtension CreateOPMPerInstancePropertyExtension(const OdRxClass* rxClass) {
    return {names_, rxClass};
  }

 private:
  OPMPerInstancePropertyExtension::NamesByClass names_;
};

// These reach the registries through the class of drawings.
OPMPropertyExtension propertyExtensionOf(const OdRxClass* rxClass);
OPMPerInstancePropertyExtension perInstanceExtensionOf(const OdRxClass* rxClass);
OPMPerInstancePropertySources& perInstancePropertySources();

// For the Sdk.
void addPaletteRegistries(OdRxClassSet& classes);
void removePaletteRegistries();
