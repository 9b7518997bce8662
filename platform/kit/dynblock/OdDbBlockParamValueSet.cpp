#include "kit/dynblock/OdDbBlockParamValueSet.h"

#include <algorithm>

namespace {

// The share of an increment by which rounding errors may leave the last step beyond the maximum.
constexpr double kStepTolerance = 1e-9;

template <class Gap>
double nearestOf(const OdArray<double>& values, Gap gapTo) {
  return *std::min_element(values.begin(), values.end(),
                           [&](double a, double b) { return gapTo(a) < gapTo(b); });
}

// The allowed offset from the minimum that is nearest to `offset`, in a range of that span.
double snapOffset(const OdDbBlockParamValueSet& set, double offset, double span) {
  offset = std::clamp(offset, 0.0, std::max(span, 0.0));
  if (!set.useIncrement || set.increment <= OdGeContext::gTol) return offset;
  const double lastStep = std::floor(std::max(span, 0.0) / set.increment + kStepTolerance);
  return std::min(std::round(offset / set.increment), lastStep) * set.increment;
}

}  // namespace

double OdDbBlockParamValueSet::snapDistance(double distance) const {
  if (useValueList) {
    if (valueList.empty()) return distance;
    return nearestOf(valueList, [&](double entry) { return std::abs(entry - distance); });
  }
  const double lowest = useMinimum ? minimum : 0;
  const double highest = useMaximum ? std::max(maximum, lowest) : HUGE_VAL;
  if (!useIncrement) return std::clamp(distance, lowest, highest);
  const double snapped = lowest + snapOffset(*this, distance - lowest, highest - lowest);
  // No length is no distance, so a range that starts at 0 has its first value one step further on.
  return snapped > OdGeContext::gTol ? snapped : lowest + snapOffset(*this, increment, highest - lowest);
}

double OdDbBlockParamValueSet::snapAngle(double angle) const {
  const auto gapTo = [&](double other) { return std::abs(std::remainder(other - angle, kTwoPi)); };
  if (useValueList) return withinOneTurn(valueList.empty() ? angle : nearestOf(valueList, gapTo));

  const double first = useMinimum ? minimum : 0;
  double span = (useMaximum ? maximum : kTwoPi) - first;
  if (span < -OdGeContext::gTol) span += kTwoPi;
  // Beyond the end of the range, its start may be the nearer.
  const double snapped = first + snapOffset(*this, withinOneTurn(angle - first), span);
  return withinOneTurn(nearestOf({snapped, first}, gapTo));
}

void OdDbBlockParamValueSet::dwgOut(OdDbDwgFiler& filer) const {
  filer.write(increment, maximum, minimum, valueList, useMinimum, useMaximum, useIncrement, useValueList,
              maximumSetAside);
}

void OdDbBlockParamValueSet::dwgIn(OdDbDwgFiler& filer) {
  filer.read(increment, maximum, minimum, valueList, useMinimum, useMaximum, useIncrement, useValueList,
             maximumSetAside);
}
