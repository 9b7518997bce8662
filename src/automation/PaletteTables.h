// What the property palette shows of each wrapper class, whatever the state of its element.
#pragma once

#include "ole/TypeLibrary.h"
#include "sdk/palette/IOPMPropertyExtensionImpl.h"

// The category of the rows of value sets.
constexpr PROPCAT kValueSetCategory = 1;

struct WrapperPalette {
  KyOpmTables tables;
  // Members that have a row in the map, but are never shown.
  OdArray<DISPID> hidden;
};

// By the default interface of one of the 33 classes.
const WrapperPalette& paletteOf(const InterfaceInfo& defaultInterface);
