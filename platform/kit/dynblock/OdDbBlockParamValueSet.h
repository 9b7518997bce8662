// The values that a distance or an angle of a parameter may take.
#pragma once

#include "kit/db/OdDbDwgFiler.h"

struct OdDbBlockParamValueSet {
  double increment = 0;
  double maximum = 0;
  double minimum = 0;
  OdArray<double> valueList;
  bool useMinimum = false;
  bool useMaximum = false;
  bool useIncrement = false;
  bool useValueList = false;
  // A list has put the maximum out of use, and it applies again once the list goes.
  bool maximumSetAside = false;

  void setIncrement(double value) { increment = value; }
  void setMaximum(double value) { maximum = value; }
  void setMinimum(double value) { minimum = value; }
  void setValueList(OdArray<double> values) { valueList = std::move(values); }
  void setUseMinimum(bool use) { useMinimum = use; }
  void setUseMaximum(bool use) { useMaximum = use; }
  void setUseIncrement(bool use) { useIncrement = use; }
  void setUseValueList(bool use) { useValueList = use; }

  // The allowed value that is nearest to the given one.
  double snapDistance(double distance) const;
  // In [0, 2π). The range runs counter-clockwise from the minimum to the maximum, if need be through 0.
  double snapAngle(double angle) const;

  void dwgOut(OdDbDwgFiler& filer) const;
  void dwgIn(OdDbDwgFiler& filer);
};
