#include "entities/parameters/ValueSet.h"

#include <climits>

#include "common/Tolerance.h"
#include "entities/parameters/KyDbBlockPropParameterEntity.h"

namespace {

// How an angle is brought into one turn. The rules differ only within the tolerance of a whole turn.
struct TurnRule {
  double raisedBelow = -kTolerance;
  double slack = 0;  // added before whole turns are counted
  bool keepsFullTurn = false;

  double apply(double angle) const {
    // Beyond this, taking the turns off would leave only rounding errors.
    if (std::abs(angle) / kTwoPi > INT_MAX) return withinOneTurn(angle);
    if (angle < raisedBelow) return angle + std::trunc(1 - angle / kTwoPi) * kTwoPi;
    const bool lowered = keepsFullTurn ? exceeds(angle, kTwoPi) : !liesBelow(angle, kTwoPi);
    return lowered ? angle - std::trunc((angle + slack) / kTwoPi) * kTwoPi : angle;
  }
};

struct AngleRules {
  TurnRule increment, minimum, maximum;
};

constexpr AngleRules kPolarRules{{.raisedBelow = 0}, {.slack = kTolerance}, {.keepsFullTurn = true}};
constexpr AngleRules kRotationRules{{}, {}, {.slack = kTolerance, .keepsFullTurn = true}};

bool isRotation(const KyDbBlockParameterEntity& parameter) {
  return parameter.kind() == ParameterKind::kRotation;
}

const AngleRules& angleRules(const KyDbBlockParameterEntity& parameter) {
  return isRotation(parameter) ? kRotationRules : kPolarRules;
}

bool isZero(double value) { return std::abs(value) <= kTolerance; }

bool isValidBound(double distance) { return std::isfinite(distance) && distance >= -kTolerance; }

void setAngleMinimum(ValueSet& set, double minimum, double angle) {
  set.minimum = minimum;
  if (equalWithTol(minimum, set.maximum) && !equalWithTol(minimum, angle)) {
    set.maximum = liesBelow(minimum, angle) ? kTwoPi : angle;
  } else {
    KyDbBlockElementEntity::changeAngle(angle, set.minimum, set.maximum);
  }
}

void setAngleMaximum(ValueSet& set, double given, const TurnRule& rule, double angle) {
  const double maximum = rule.apply(given);
  const bool isFullTurn = isZero(maximum) && (maximum != given || (isZero(set.minimum) && isZero(angle)));
  set.maximum = isFullTurn ? kTwoPi : maximum;
  if (equalWithTol(set.minimum, set.maximum) && !equalWithTol(set.maximum, angle)) {
    set.minimum = exceeds(set.maximum, angle) ? 0 : angle;
  } else {
    KyDbBlockElementEntity::changeAngle(angle, set.minimum, set.maximum);
  }
}

}  // namespace

void ValueSet::dwgOut(OdDbDwgFiler& filer) const {
  filer.write(kind, increment, minimum, hasMaximum, maximum, list);
}

void ValueSet::dwgIn(OdDbDwgFiler& filer) { filer.read(kind, increment, minimum, hasMaximum, maximum, list); }

double ValueSetReader::currentValue() const { return parameter_.valueOf(quantity_); }

double ValueSetReader::valueInRange() const {
  return isAngle() ? withinOneTurn(currentValue()) : currentValue();
}

const ValueSet& ValueSetReader::stored() const {
  parameter_.assertReadEnabled();
  return set_;
}

double ValueSetReader::getMin() const {
  const double value = valueInRange();
  const bool leftOut = isAngle()
                           ? KyDbBlockElementEntity::getAngleChange(value, set_.minimum, set_.maximum) < 0
                           : exceeds(set_.minimum, value);
  return leftOut ? value : set_.minimum;
}

double ValueSetReader::getMax() const {
  const double value = valueInRange();
  const bool leftOut = isAngle()
                           ? KyDbBlockElementEntity::getAngleChange(value, set_.minimum, set_.maximum) > 0
                           : liesBelow(set_.maximum, value);
  return set_.hasMaximum && leftOut ? value : set_.maximum;
}

ValueSet& ValueSetHandle::edit() const {
  owner_.assertWriteEnabled();
  return target_;
}

void ValueSetHandle::setIncr(double increment) const {
  ValueSet& set = edit();
  if (!std::isfinite(increment)) return;
  if (isAngle()) increment = angleRules(owner_).increment.apply(increment);
  if (increment > kTolerance) set.increment = increment;
}

void ValueSetHandle::setMin(double minimum) const {
  if (isAngle()) {
    if (std::isfinite(minimum)) {
      setAngleMinimum(edit(), angleRules(owner_).minimum.apply(minimum), valueInRange());
    }
    return;
  }
  if (!isValidBound(minimum)) return;
  ValueSet& set = edit();
  if (exceeds(minimum, set.maximum)) set.hasMaximum = false;
  // A linear parameter that is being made does not have its length yet.
  const bool capped = owner_.isDBResident() || owner_.kind() == ParameterKind::kXY;
  set.minimum = capped && exceeds(minimum, currentValue()) ? currentValue() : minimum;
}

void ValueSetHandle::setMax(double maximum) const { setMaxEx(maximum, !isRotation(owner_) || hasMax()); }

void ValueSetHandle::setMaxEx(double maximum, bool hasMaximum) const {
  ValueSet& set = edit();
  set.hasMaximum = hasMaximum;
  if (isAngle()) {
    if (std::isfinite(maximum)) setAngleMaximum(set, maximum, angleRules(owner_).maximum, valueInRange());
    return;
  }
  if (!isValidBound(maximum)) return;
  if (liesBelow(maximum, set.minimum)) set.minimum = 0;
  const bool raised = owner_.isDBResident() && hasMaximum && liesBelow(maximum, currentValue());
  set.maximum = raised ? currentValue() : maximum;
}
