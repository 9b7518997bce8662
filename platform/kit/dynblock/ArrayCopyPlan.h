// The copies that the array actions of one block or reference make: how many there are and what they hold,
// counted against the bounds before any copy is made, and where each copy goes. Both the copies that a saved
// block keeps with it and those that a reference shows are planned with it.
#pragma once

#include "base/UserBreak.h"
#include "kit/db/OdDbObjectId.h"
#include "kit/ge/Geometry.h"

class ArrayCopyPlan {
 public:
  // More copies than this, in one block or reference, are refused.
  static constexpr int kMaxCopies = 1'000'000;
  // So are copies that hold more than this, in one block or reference, over all its arrays.
  static constexpr int kMaxCopiedObjectsAndPoints = 2'000'000;

  // The bound that the copies counted so far pass; the number of copies is tried first.
  enum class Excess { kNone, kCopies, kObjectsAndPoints };

  // What one copy of an entity counts towards the second bound: itself, its attributes, and its points, which
  // are those that stretch; 501 for a polyline of 500 vertices.
  static double objectsAndPointsOf(OdDbObjectId entityId);

  // Counts the copies of an entity in an array of so many columns and rows, each of which counts the
  // original too.
  void add(OdDbObjectId entityId, double columns, double rows);
  Excess excess() const;

  // Calls `place` with the offset of each copy from its original, column by column, the original left out.
  template <class Place>
  static void forEachCopy(double columns, double rows, const OdGeVector3d& columnOffset,
                          const OdGeVector3d& rowOffset, Place place) {
    for (int column = 0; column < columns; ++column) {
      odCheckUserBreak();
      for (int row = column == 0 ? 1 : 0; row < rows; ++row) place(columnOffset * column + rowOffset * row);
    }
  }

 private:
  double copies_ = 0;
  double copiedObjectsAndPoints_ = 0;
};
