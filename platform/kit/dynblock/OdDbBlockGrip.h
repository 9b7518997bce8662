// The grip nodes of a block's graph, and the expressions through which a grip follows its parameter.
#pragma once

#include "kit/dynblock/OdDbBlockElement.h"

class OdDbBlockGripExpr : public OdDbEvalExpr {
  KY_RX_CLASS(OdDbBlockGripExpr)

 public:
  // Names the node and the value on it that the expression reads.
  OdDbEvalConnection connection;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockGrip : public OdDbBlockElement {
  KY_RX_CLASS(OdDbBlockGrip)

 public:
  // Relative to the block's base point.
  OdGePoint3d position;
  // Whether it is offered as an insertion point.
  bool loop = true;
  // Node ids of the expressions for the two coordinates, each filed as a plain number; 0 means
  // that there is none.
  OdDbEvalNodeId xExpressionId = 0;
  OdDbEvalNodeId yExpressionId = 0;

 protected:
  // Protected, so that only the concrete grips below can be created.
  OdDbBlockGrip() = default;
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockOrientedGrip : public OdDbBlockGrip {
  KY_RX_CLASS(OdDbBlockOrientedGrip)

 public:
  // Filed after all the fields of the plain grip.
  OdGeVector3d orientation;

 protected:
  OdDbBlockOrientedGrip() = default;
  void fileFields(const FieldFiler& file) override;
};

// Adds no fields, so it files just what an oriented grip does; the class alone tells them apart.
class OdDbBlockAlignmentGrip : public OdDbBlockOrientedGrip {
  KY_RX_CLASS(OdDbBlockAlignmentGrip)
};

class OdDbBlockFlipGrip : public OdDbBlockOrientedGrip {
  KY_RX_CLASS(OdDbBlockFlipGrip)

 public:
  // A third expression besides those for X and Y, again with 0 for none. It is the one field that
  // this grip adds to an oriented one.
  OdDbEvalNodeId flipExpressionId = 0;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockLinearGrip : public OdDbBlockOrientedGrip {
  KY_RX_CLASS(OdDbBlockLinearGrip)
};

// This grip and the ones below have no orientation and file only the fields of OdDbBlockGrip.
class OdDbBlockLookupGrip : public OdDbBlockGrip {
  KY_RX_CLASS(OdDbBlockLookupGrip)
};

class OdDbBlockPolarGrip : public OdDbBlockGrip {
  KY_RX_CLASS(OdDbBlockPolarGrip)
};

class OdDbBlockRotationGrip : public OdDbBlockGrip {
  KY_RX_CLASS(OdDbBlockRotationGrip)
};

class OdDbBlockVisibilityGrip : public OdDbBlockGrip {
  KY_RX_CLASS(OdDbBlockVisibilityGrip)
};

class OdDbBlockXYGrip : public OdDbBlockGrip {
  KY_RX_CLASS(OdDbBlockXYGrip)
};
