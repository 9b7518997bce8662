// Choosing the point of a linear, polar or XY parameter that an action follows.
#pragma once

#include "sdk/KyEdJig.h"

// The indices of a parameter's points, as KyDbBlockActionEntity::getConnectionString takes them.
constexpr int kBasePointIndex = 0;
constexpr int kSecondPointIndex = 1;
constexpr int kOnlyPointIndex = -1;  // that of a point parameter

// Nothing when the user cancels, and without a prompt when the parameter has no points to choose from.
std::optional<int> pickParameterPoint(OdDbObjectId parameterId);

// A crossed circle. It is never added to a database.
class CTzAssPtEntity : public OdDbEntity {
 public:
  void setPosition(const OdGePoint3d& position) { position_ = position; }

 protected:
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;

 private:
  OdGePoint3d position_;
};

// Marks the candidate that is nearest to the cursor.
class CTzAssPtJig : public KyEdJig {
 public:
  explicit CTzAssPtJig(OdGePoint3dArray candidates);

  // The index of the chosen candidate.
  std::optional<int> pick();

 protected:
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() override { return marker_.get(); }

 private:
  // The first of those that are equally near.
  int nearestCandidate() const;

  OdSmartPtr<CTzAssPtEntity> marker_ = makeObject<CTzAssPtEntity>();
  OdGePoint3dArray candidates_;
  OdGePoint3d cursor_;
};
