// What the move and stretch actions share: they displace objects by the change of one point of a parameter.
#pragma once

#include "entities/actions/KyDbBlockActionEntity.h"

class DisplacementActionEntity : public KyDbBlockActionEntity {
 public:
  DisType getDistanceType() const { return readField(distanceType_); }
  void setDistanceType(DisType type) { writeField(distanceType_, type); }
  // The multiplier of the parameter's change.
  double getDistance() const { return readField(multiplier_); }
  void setDistance(double multiplier) { writeField(multiplier_, multiplier); }
  // Added to the direction of the change.
  double getAngle() const { return readField(angleOffset_); }
  void setAngle(double angleOffset) { writeField(angleOffset_, angleOffset); }

  // Connects the action to a point of its parameter, as getConnectionString numbers them.
  void initConnections(int pointIndex);
  int getUnconGripNo() const override;

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  static constexpr int kAxisConnections = 2;

  using KyDbBlockActionEntity::KyDbBlockActionEntity;

  void subList() const override;

 private:
  DisType distanceType_ = DisType::kXY;
  double multiplier_ = 1;
  double angleOffset_ = 0;
};
