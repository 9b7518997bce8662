// The action nodes of a block's graph. The concrete classes are siblings: a polar stretch is no stretch.
#pragma once

#include "kit/db/OdDbSharedIdArray.h"
#include "kit/dynblock/OdDbBlockElement.h"

class OdDbBlockAction : public OdDbBlockElement {
  KY_RX_CLASS(OdDbBlockAction)

 public:
  // Which distance of an XY parameter counts.
  enum DistanceType : std::int32_t { kXY = 0, kX = 1, kY = 2 };

  // The parameter that drives it; 0 when there is none.
  OdDbEvalNodeId parameterNodeId() const { return connections.empty() ? 0 : connections.back().nodeId; }

  // As the block editor shows it.
  OdGePoint3d position;
  // What it works on: geometry, and the object ids of element nodes.
  OdDbSharedIdArray objectIds;
  // The parameters and actions among those.
  OdArray<OdDbEvalNodeId> elementIds;
  // The values of its parameter that it reads.
  OdArray<OdDbEvalConnection> connections;

 protected:
  OdDbBlockAction() = default;
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockDisplacementAction : public OdDbBlockAction {
  KY_RX_CLASS(OdDbBlockDisplacementAction)

 public:
  double angleOffset = 0;
  double distanceMultiplier = 1;
  DistanceType distanceType = kXY;

 protected:
  OdDbBlockDisplacementAction() = default;
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockFramedAction : public OdDbBlockDisplacementAction {
  KY_RX_CLASS(OdDbBlockFramedAction)

 public:
  // Objects or elements that have the points of the same indices in the frame. However many objects an action
  // holds, they fall into a few such groups.
  template <class Ids>
  struct StretchPoints {
    Ids ids;
    OdArray<int> indices;

    void dwgOut(OdDbDwgFiler& filer) const { filer.write(ids, indices); }
    void dwgIn(OdDbDwgFiler& filer) { filer.read(ids, indices); }
  };

  // Relative to the block's base point: two opposite corners, or a polygon.
  OdArray<OdGePoint2d> frame;
  OdArray<StretchPoints<OdDbSharedIdArray>> geometryPoints;
  // Index 0 is a parameter's base point or an action's position, 1 a parameter's end point.
  OdArray<StretchPoints<OdArray<OdDbEvalNodeId>>> elementPoints;

 protected:
  OdDbBlockFramedAction() = default;
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockBasePointAction : public OdDbBlockAction {
  KY_RX_CLASS(OdDbBlockBasePointAction)

 public:
  bool independentBase = false;
  // The independent base, as the block editor shows it.
  OdGePoint3d basePoint;
  // From the parameter's base point to the dependent base.
  OdGeVector3d baseOffset;

 protected:
  OdDbBlockBasePointAction() = default;
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockMoveAction : public OdDbBlockDisplacementAction {
  KY_RX_CLASS(OdDbBlockMoveAction)
};

class OdDbBlockStretchAction : public OdDbBlockFramedAction {
  KY_RX_CLASS(OdDbBlockStretchAction)
};

class OdDbBlockPolarStretchAction : public OdDbBlockFramedAction {
  KY_RX_CLASS(OdDbBlockPolarStretchAction)

 public:
  // What only turns, listed as in `objectIds`.
  OdDbSharedIdArray rotatedIds;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockScaleAction : public OdDbBlockBasePointAction {
  KY_RX_CLASS(OdDbBlockScaleAction)

 public:
  DistanceType distanceType = kXY;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockRotateAction : public OdDbBlockBasePointAction {
  KY_RX_CLASS(OdDbBlockRotateAction)
};

class OdDbBlockFlipAction : public OdDbBlockAction {
  KY_RX_CLASS(OdDbBlockFlipAction)
};

class OdDbBlockArrayAction : public OdDbBlockAction {
  KY_RX_CLASS(OdDbBlockArrayAction)

 public:
  // How many times an offset fits along a distance of either sign, the original included: never fewer than
  // once, and an offset that rounding leaves a tiny share short still counts. A whole number, which can be
  // far too large for any integer. Everything that counts array copies counts them with this.
  static double timesThatFit(double offset, double distance);

  double rowOffset = 1;
  double columnOffset = 1;

 protected:
  void fileFields(const FieldFiler& file) override;
};
