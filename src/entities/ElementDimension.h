// The dimensions that parameters draw, with the marks of their value sets.
#pragma once

#include "entities/parameters/ValueSet.h"
#include "kit/db/OdResBuf.h"

// Gives the dimension variables the values of a parameter's dimension, for as long as it lives.
class [[nodiscard]] DimVarGuard {
 public:
  DimVarGuard(double unit, ColorIndex color);
  DimVarGuard(const DimVarGuard&) = delete;
  DimVarGuard& operator=(const DimVarGuard&) = delete;
  ~DimVarGuard();

 private:
  OdArray<std::pair<const wchar_t*, OdResBuf>> saved_;
};

// A distance and where its dimension line runs: `offset` to the left of the way from `from` to `to`.
struct DistanceDimension {
  OdGePoint3d from, to;
  double offset = 0;

  // The ends of the dimension line.
  std::pair<OdGePoint3d, OdGePoint3d> computeDimPos() const;
  OdGePoint3d labelPoint() const;
  // What a displacement of the dimension line adds to the offset.
  double offsetChange(const OdGeVector3d& displacement) const;
};

// An angle, counted from `baseAngle`, on a circle. Its arc runs `offset` outside the circle.
struct AngleDimension {
  OdGePoint3d centre;
  double radius = 0, baseAngle = 0, angle = 0, offset = 0;

  OdGePoint3d pointAt(double fromBase, double distance) const {
    return centre + OdGeVector3d::polar(distance, baseAngle + fromBase);
  }
};

// `unit` scales arrows, text and marks. Negative list values get a mark only with `signedList`.
bool drawDim(OdGiWorldDraw& worldDraw, const DistanceDimension& dimension, const OdString& label, double unit,
             const ValueSet& valueSet, bool signedList);
bool drawDim(OdGiWorldDraw& worldDraw, const AngleDimension& dimension, const OdString& label, double unit);
void drawAngleMarks(OdGiWorldDraw& worldDraw, const AngleDimension& dimension, double unit,
                    const ValueSet& valueSet);
