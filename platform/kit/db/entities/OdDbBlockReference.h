// A block shown at a place. Its position is its grip and its stretch point.
#pragma once

#include "kit/db/entities/OdDbAttribute.h"

struct OdGeScale3d {
  double sx = 1, sy = 1, sz = 1;

  bool operator==(const OdGeScale3d&) const = default;
  bool isFinite() const { return areFinite(sx, sy, sz); }
};

class OdDbBlockReference : public OdDbEntity {
  KY_RX_CLASS(OdDbBlockReference)

 public:
  OdDbObjectId blockTableRecord() const { return readField(blockId_); }
  void setBlockTableRecord(OdDbObjectId blockId);

  // Unlike transformBy, these setters leave the attributes where they are.
  OdGePoint3d position() const { return readField(position_); }
  void setPosition(const OdGePoint3d& position) { writeField(position_, position); }
  double rotation() const { return readField(rotation_); }
  void setRotation(double rotation) { writeField(rotation_, rotation); }
  // Mirroring changes the sign of the X factor.
  OdGeScale3d scaleFactors() const { return readField(scale_); }
  void setScaleFactors(const OdGeScale3d& scale) { writeField(scale_, scale); }
  // From the block's coordinates to those of the reference's owner.
  OdGeMatrix3d blockTransform() const;

  // The attributes are filed, copied and undone as fields of the reference.
  int attributeCount() const { return countOf(readField(attributes_)); }
  const OdDbAttribute& attributeAt(int index) const { return *readField(attributes_).at(index); }
  void appendAttribute(OdSmartPtr<OdDbAttribute> attribute);
  // Gives the reference one attribute for each variable definition of its block, placed and shown as that
  // is. Values are kept by tag, and a new tag gets its default. Call it after inserting or changing the
  // block.
  void updateAttributes();

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;
  void subList() const override;
  void addedToDatabase() override;
  void removedFromDatabase() override;

 private:
  void pointAt(OdDbObjectId blockId);

  OdDbObjectId blockId_;
  OdGePoint3d position_;
  double rotation_ = 0;
  OdGeScale3d scale_;
  OdArray<OdSmartPtr<OdDbAttribute>> attributes_;
};

using OdDbBlockReferencePtr = OdSmartPtr<OdDbBlockReference>;

// The block's definitions that are not constant, open for read; none when the block does not open.
OdArray<OdSmartPtr<OdDbAttributeDefinition>> variableAttributeDefinitions(OdDbObjectId blockId);
