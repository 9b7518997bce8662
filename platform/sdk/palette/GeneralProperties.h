// What the palette knows without any module: its own categories, and the rows that every entity has.
#pragma once

#include "ole/PropertyBrowsing.h"

constexpr PROPCAT PROPCAT_Misc = -2;
constexpr PROPCAT PROPCAT_General = -12;
constexpr PROPCAT PROPCAT_Geometry = -25;
constexpr PROPCAT PROPCAT_Display = -31;

struct PredefinedCategory {
  PROPCAT id;
  const wchar_t* name;
  // For objects that give none of their own.
  LONG weight;
};

// Null for a category of a module.
const PredefinedCategory* findPredefinedCategory(PROPCAT id);

// Describes the standard members of entities, through IOPMPropertyExtension, IOPMPropertyToolTips and
// ICategorizeProperties.
ComPtr<IUnknown> generalProperties();
