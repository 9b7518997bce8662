// The values that a block reference may give to one measured quantity of a parameter, and the rules by which
// they are read and changed:
//
//   parameter.valueSet(Quantity::kAngle).setMax(kPi);
#pragma once

#include "entities/KyDbBlockElementEntity.h"

class KyDbBlockPropParameterEntity;

using ValSetType = KyDbBlockElementEntity::ValSetType;

enum class Quantity { kDistance, kAngle, kXDistance, kYDistance };

// As stored: the range need not hold the parameter's current value. An angle range runs counter-clockwise
// from the minimum to the maximum, and may pass through 0.
struct ValueSet {
  ValSetType kind = ValSetType::kNone;
  double increment = 0;
  double minimum = 0;
  bool hasMaximum = false;
  double maximum = 0;
  OdArray<double> list;

  bool operator==(const ValueSet&) const = default;
  void dwgOut(OdDbDwgFiler& filer) const;
  void dwgIn(OdDbDwgFiler& filer);
};

// Reads one value set of an open parameter, and must not outlive that open.
class ValueSetReader {
 public:
  ValueSetReader(const KyDbBlockPropParameterEntity& parameter, Quantity quantity, const ValueSet& set)
      : parameter_(parameter), quantity_(quantity), set_(set) {}

  bool isAngle() const { return quantity_ == Quantity::kAngle; }
  // What the parameter measures now.
  double currentValue() const;
  const ValueSet& stored() const;

  ValSetType getType() const { return stored().kind; }
  const OdArray<double>& getList() const { return stored().list; }
  double getIncr() const { return stored().increment; }
  bool hasMax() const { return stored().hasMaximum; }
  // An end of the range that leaves the current value out reads as that value.
  double getMin() const;
  double getMax() const;

 protected:
  // The current value as the range sees it: an angle within one turn.
  double valueInRange() const;

 private:
  const KyDbBlockPropParameterEntity& parameter_;
  Quantity quantity_;
  const ValueSet& set_;
};

// Also changes it; only the setters need the parameter open for write. They drop a value that they cannot
// take, bring angles into one turn, and keep the current value inside the range.
class ValueSetHandle : public ValueSetReader {
 public:
  ValueSetHandle(KyDbBlockPropParameterEntity& parameter, Quantity quantity, ValueSet& set)
      : ValueSetReader(parameter, quantity, set), owner_(parameter), target_(set) {}

  void setType(ValSetType kind) const { edit().kind = kind; }
  void setList(OdArray<double> values) const { edit().list = std::move(values); }
  void addListVal(double value) const { KyDbBlockElementEntity::addValAsce(edit().list, value); }
  void setHasMax(bool hasMaximum) const { edit().hasMaximum = hasMaximum; }
  void setIncr(double increment) const;
  void setMin(double minimum) const;
  // It switches the maximum on, except that of a rotation parameter.
  void setMax(double maximum) const;
  void setMaxEx(double maximum, bool hasMaximum) const;
  // Takes the set unchecked: what was saved is what loads.
  void restore(ValueSet set) const { edit() = std::move(set); }

 private:
  ValueSet& edit() const;

  KyDbBlockPropParameterEntity& owner_;
  ValueSet& target_;
};
