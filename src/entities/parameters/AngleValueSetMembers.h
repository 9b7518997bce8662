// The angle value set under the names that the polar and the rotation parameter both have for it.
#pragma once

#include "entities/parameters/ValueSet.h"

template <class Parameter>
class AngleValueSetMembers {
 public:
  ValSetType getVSAngleType() const { return angles().getType(); }
  void setVSAngleType(ValSetType kind) { angles().setType(kind); }
  const OdArray<double>& getVSAngleList() const { return angles().getList(); }
  void setVSAngleList(const OdArray<double>& values) { angles().setList(values); }
  void addVSAngleListVal(double value) { angles().addListVal(value); }
  double getVSAngleIncr() const { return angles().getIncr(); }
  void setVSAngleIncr(double increment) { angles().setIncr(increment); }
  double getVSAngleMin() const { return angles().getMin(); }
  void setVSAngleMin(double minimum) { angles().setMin(minimum); }
  bool hasVSAngleMax() const { return angles().hasMax(); }
  void setVSAngleHasMax(bool hasMaximum) { angles().setHasMax(hasMaximum); }
  double getVSAngleMax() const { return angles().getMax(); }
  void setVSAngleMax(double maximum) { angles().setMax(maximum); }

 private:
  ValueSetReader angles() const { return static_cast<const Parameter&>(*this).valueSet(Quantity::kAngle); }
  ValueSetHandle angles() { return static_cast<Parameter&>(*this).valueSet(Quantity::kAngle); }
};
