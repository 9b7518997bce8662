/*
 * Keeps the points, axes, flip and visibility state of one parameter while a block is evaluated. A
 * pose starts from the parameter's definition, is moved by transformations and stretches or set to
 * a value, and gives back one quantity at a time. Distances and angles are not stored: they are
 * worked out from the two points, so a change to either point shows in the next reading. Values to
 * be set must already have the property's type, as ParameterProperty::accept() leaves them.
 */
#include "kit/dynblock/ParameterPose.h"

namespace dynblock {

namespace {

// Where a rotation parameter measures its angle from, in its own axes; nothing for a polar parameter, whose
// angle is measured in the block's.
std::optional<double> baseAngleOf(const OdDbBlockParameter& parameter) {
  const auto* rotation = dynamic_cast<const OdDbBlockRotationParameter*>(&parameter);
  if (!rotation) return std::nullopt;
  return (rotation->baseAnglePoint - rotation->definitionBasePoint).angle();
}

double readAngle(const ParameterPose& pose, const OdDbBlockParameter& parameter) {
  const std::optional<double> baseAngle = baseAngleOf(parameter);
  // A rotation is measured in the parameter's own axes, so a mirrored frame reverses its sense.
  // With a base angle of 90 degrees, a span at 60 degrees in those axes reads as 60 - 90 = -30,
  // which withinOneTurn() makes 330.
  const double angle =
      baseAngle ? withinOneTurn(pose.toOwnAxes(pose.span()).angle() - *baseAngle) : pose.span().angle();
  // An angle within the tolerance below a whole turn is rounding noise around zero, and must not
  // read as almost 360 degrees.
  return kTwoPi - angle <= OdGeContext::gTol ? 0 : angle;
}

// Undoes readAngle(): the base point and the length stay, and only the end point swings round.
// With a base angle of 30 degrees, an angle of 45 puts the span at 75 in the parameter's own axes.
void takeAngle(ParameterPose& pose, const OdDbBlockParameter& parameter, double angle) {
  const std::optional<double> baseAngle = baseAngleOf(parameter);
  const OdGeVector3d span = OdGeVector3d::polar(pose.span().length(), angle + baseAngle.value_or(0));
  pose.end = pose.base + (baseAngle ? pose.fromOwnAxes(span) : span);
}

void takeDistance(ParameterPose& pose, const OdDbBlock2PtParameter& parameter, double distance) {
  // A stretch can have brought the two points together.
  const OdGeVector3d direction =
      pose.span().isZeroLength() ? pose.frame * (parameter.definitionEndPoint - parameter.definitionBasePoint)
                                 : pose.span();
  // The normal of a zero vector is zero, so without the fallback above the distance would be lost.
  const OdGeVector3d span = direction.normal() * distance;
  // The midpoint is taken before either point moves. A span from 0 to 10 set to 20 keeps its
  // middle at 5: the base goes to 5 - 10 = -5, and the end to 15.
  if (parameter.baseLocation == OdDbBlock2PtParameter::kMidPoint) {
    pose.base = midpoint(pose.base, pose.end) - span / 2;
  }
  pose.end = pose.base + span;
}

// The end point stays on its side of the base point.
void takeAxisDistance(ParameterPose& pose, double OdGeVector3d::*axis, double distance) {
  // Only one component changes: (-4, 3) with an X distance of 6 becomes (-6, 3). A component of
  // zero counts as positive.
  OdGeVector3d span = pose.toOwnAxes(pose.span());
  span.*axis = span.*axis < 0 ? -distance : distance;
  pose.end = pose.base + pose.fromOwnAxes(span);
}

}  // namespace

ParameterPose ParameterPose::definitionOf(const OdDbBlockParameter& parameter) {
  ParameterPose pose;
  if (const auto* twoPoint = dynamic_cast<const OdDbBlock2PtParameter*>(&parameter)) {
    pose.base = twoPoint->definitionBasePoint;
    pose.end = twoPoint->definitionEndPoint;
  } else if (const auto* onePoint = dynamic_cast<const OdDbBlock1PtParameter*>(&parameter)) {
    pose.base = pose.end = onePoint->definitionPoint;
  }
  // Tested apart from the points, so a visibility parameter gets its first state whichever branch
  // ran above. With no states the name stays empty.
  const auto* visibility = dynamic_cast<const OdDbBlockVisibilityParameter*>(&parameter);
  if (visibility && !visibility->states.empty()) pose.visibilityState = visibility->states.front().name;
  return pose;
}

OdGeVector3d ParameterPose::toOwnAxes(const OdGeVector3d& vector) const {
  // The axes are made unit length first, so that scaling held in the frame does not distort the
  // measured lengths.
  return {vector.dotProduct(frame.xAxis.normal()), vector.dotProduct(frame.yAxis.normal()), vector.z};
}

OdGeVector3d ParameterPose::fromOwnAxes(const OdGeVector3d& vector) const {
  return frame.xAxis.normal() * vector.x + frame.yAxis.normal() * vector.y + OdGeVector3d::kZAxis * vector.z;
}

void ParameterPose::transformBy(const OdGeMatrix3d& matrix) {
  base.transformBy(matrix);
  end.transformBy(matrix);
  // Multiplied from the left, because the new transformation acts after those already gathered.
  frame = matrix * frame;
}

void ParameterPose::stretch(const OdArray<int>& indices, const OdGeVector3d& offset) {
  // Naming both indices shifts the whole parameter and keeps its span. The frame is left alone,
  // since a stretch turns nothing.
  if (contains(indices, 0)) base += offset;
  if (contains(indices, 1)) end += offset;
}

OdDbEvalVariant ParameterPose::read(const ParameterProperty& property) const {
  switch (property.quantity) {
    case Quantity::kX:
      return {base.x};
    case Quantity::kY:
      return {base.y};
    case Quantity::kDistance:
      return {span().length()};
    case Quantity::kDistanceX:
      return {std::abs(toOwnAxes(span()).x)};
    case Quantity::kDistanceY:
      return {std::abs(toOwnAxes(span()).y)};
    case Quantity::kAngle:
      return {readAngle(*this, *property.parameter)};
    case Quantity::kFlip:
      return {static_cast<std::int16_t>(flipped)};
    case Quantity::kVisibility:
      return {visibilityState};
    case Quantity::kLookup:
      break;
  }
  return {};
}

void ParameterPose::take(const ParameterProperty& property, const OdDbEvalVariant& value) {
  // Fetched only in the cases that call it: std::get throws when the variant holds a flip's
  // integer or a state's name.
  const auto number = [&] { return std::get<double>(value.value); };
  switch (property.quantity) {
    case Quantity::kX:
      base.x = number();
      break;
    case Quantity::kY:
      base.y = number();
      break;
    case Quantity::kDistance:
      takeDistance(*this, *property.parameter.as<OdDbBlock2PtParameter>(), number());
      break;
    case Quantity::kDistanceX:
      takeAxisDistance(*this, &OdGeVector3d::x, number());
      break;
    case Quantity::kDistanceY:
      takeAxisDistance(*this, &OdGeVector3d::y, number());
      break;
    case Quantity::kAngle:
      takeAngle(*this, *property.parameter, number());
      break;
    case Quantity::kFlip:
      flipped = std::get<std::int16_t>(value.value) != 0;
      break;
    case Quantity::kVisibility:
      visibilityState = std::get<OdString>(value.value);
      break;
    case Quantity::kLookup:
      break;
  }
}

}  // namespace dynblock
