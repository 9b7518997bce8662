// The base of world draws that take the primitives themselves.
#pragma once

#include "kit/gi/OdGiWorldDraw.h"

class OdGiCollector : public OdGiWorldDraw, public OdGiWorldGeometry {
 public:
  explicit OdGiCollector(OdDbDatabase* database) : database_(database) {}

  OdGiWorldGeometry& geometry() final { return *this; }
  OdDbDatabase* database() const final { return database_; }

 protected:
  bool isFilling() { return subEntityTraits().fillType() == kOdGiFillAlways; }

 private:
  OdDbDatabase* database_;
};
