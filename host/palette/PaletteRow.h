// One row of the property palette, and how its value is shown and typed.
#pragma once

#include "sdk/palette/DynamicProperties.h"

namespace host {

struct PaletteRow {
  struct Choice {
    OdString text;
    VARIANT value;
  };

  // Of a row or a category that gives none: it comes after the others.
  static constexpr LONG kNoWeight = INT32_MAX;

  OdString name;
  OdString toolTip;
  PROPCAT category = 0;
  OdString categoryName;
  LONG weight = kNoWeight;
  // Whether a property source added it to the object's own members.
  bool isDynamic = false;

  VARIANT value;
  // Any other real number is shown as a distance is.
  bool isAngle = false;
  OdArray<Choice> choices;
  bool readOnly = false;
  std::function<HRESULT(const VARIANT& value)> set;
  // Empty without a button.
  OPMDialogProc button;

  OdString shownValue() const;
  // The value that a text stands for in this row, if any. A choice goes by its text, or by the number that it
  // shows or stands for; among real numbers any other will do as well, which the object then snaps.
  std::optional<VARIANT> parse(const OdString& text) const;
};

}  // namespace host
