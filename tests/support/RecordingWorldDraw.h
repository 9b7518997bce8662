// A world draw that keeps what is drawn into it.
//
//   RecordingWorldDraw recording;
//   entity->worldDraw(recording);
//   EXPECT_TRUE(recording.hasLine({0, 5}, {10, 5}));
#pragma once

#include <climits>

#include "kit/db/OdDbHostAppServices.h"
#include "kit/gi/OdGiCollector.h"

struct Primitive {
  enum Kind { kPolyline, kPolygon, kCircle, kArc, kRay, kText };

  Kind kind;
  // The vertices; the centre of a circle or an arc; a ray's two points; a text's position.
  OdArray<OdGePoint3d> points;
  double radius = 0;
  double startAngle = 0;
  double sweep = 0;
  OdGiText text;
  OdGiSubEntityTraits traits;
};

class RecordingWorldDraw final : public OdGiCollector {
 public:
  explicit RecordingWorldDraw(OdDbDatabase* database = workingDatabase()) : OdGiCollector(database) {}

  OdArray<Primitive> primitives;
  // Once it holds this many primitives, every further one fails.
  int capacity = INT_MAX;
  // Dots, lines from a point to itself, are kept but fail.
  bool dotsFail = false;

  OdArray<Primitive> all(Primitive::Kind kind) const;
  OdArray<OdString> texts() const;
  // Whether a polyline of just these two points was drawn, in either direction and allowing for rounding.
  bool hasLine(const OdGePoint3d& from, const OdGePoint3d& to) const;

  bool polyline(std::span<const OdGePoint3d> points) override {
    const bool isDot = points.size() == 2 && points.front() == points.back();
    return record({Primitive::kPolyline, {points.begin(), points.end()}}) && !(dotsFail && isDot);
  }
  bool polygon(std::span<const OdGePoint3d> points) override {
    return record({Primitive::kPolygon, {points.begin(), points.end()}});
  }
  bool circle(const OdGePoint3d& centre, double radius) override {
    return record({Primitive::kCircle, {centre}, radius});
  }
  bool circularArc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) override {
    return record({Primitive::kArc, {centre}, radius, startAngle, sweep});
  }
  bool ray(const OdGePoint3d& start, const OdGePoint3d& through) override {
    return record({Primitive::kRay, {start, through}});
  }
  bool text(const OdGiText& text) override {
    return record({.kind = Primitive::kText, .points = {text.position}, .text = text});
  }

 private:
  bool record(Primitive primitive);
};
