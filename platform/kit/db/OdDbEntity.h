// A database object that is drawn: it lies on a layer and can be transformed, gripped and listed.
#pragma once

#include "kit/db/OdDbObject.h"
#include "kit/gi/OdGiDrawable.h"

using OdDbEntityReactor = OdDbObjectReactor;
using OdGePoint3dArray = OdArray<OdGePoint3d>;

class OdDbEntity : public OdDbObject, public OdGiDrawable {
  KY_RX_CLASS(OdDbEntity)

 public:
  // An entity that has no layer when it is added to a database gets the current one.
  OdDbObjectId layerId() const { return readField(layerId_); }
  void setLayer(OdDbObjectId layerId) { writeField(layerId_, layerId); }
  ColorIndex colorIndex() const { return readField(colorIndex_); }
  void setColorIndex(ColorIndex color) { writeField(colorIndex_, color); }
  // Null stands for the layer's.
  OdDbObjectId linetypeId() const { return readField(linetypeId_); }
  void setLinetype(OdDbObjectId linetypeId) { writeField(linetypeId_, linetypeId); }
  OdDb::Visibility visibility() const { return readField(visibility_); }
  void setVisibility(OdDb::Visibility visibility) { writeField(visibility_, visibility); }

  // Takes the current settings of the given database, else of its own, else of the working one.
  virtual void setDatabaseDefaults(const OdDbDatabase* source = nullptr);

  // Marks of the display only: neither is copied or saved, and undo follows only the faded one.
  bool isFaded() const { return faded_; }
  bool isHighlighted() const { return highlighted_; }
  void highlight() { highlighted_ = true; }
  void unhighlight() { highlighted_ = false; }

  OdResult transformBy(const OdGeMatrix3d& matrix) { return subTransformBy(matrix); }
  // The getters append to the list.
  OdResult getGripPoints(OdGePoint3dArray& points) const { return subGetGripPoints(points); }
  OdResult moveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
    return subMoveGripPointsAt(indices, offset);
  }
  OdResult getStretchPoints(OdGePoint3dArray& points) const { return subGetStretchPoints(points); }
  OdResult moveStretchPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
    return subMoveStretchPointsAt(indices, offset);
  }
  OdResult getOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const {
    return subGetOsnapPoints(mode, points);
  }
  // Prints the entity's properties at the command line.
  void list() const { subList(); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  OdDbEntity() = default;

  virtual OdResult subTransformBy(const OdGeMatrix3d&) { return eNotApplicable; }
  virtual OdResult subGetGripPoints(OdGePoint3dArray&) const { return eNotApplicable; }
  virtual OdResult subMoveGripPointsAt(const OdArray<int>&, const OdGeVector3d&) { return eNotApplicable; }
  // By default an entity stretches by its grips.
  virtual OdResult subGetStretchPoints(OdGePoint3dArray& points) const { return subGetGripPoints(points); }
  virtual OdResult subMoveStretchPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
    return subMoveGripPointsAt(indices, offset);
  }
  virtual OdResult subGetOsnapPoints(OdDb::OsnapMode, OdGePoint3dArray&) const { return eNotApplicable; }
  // The lines that all entities share.
  virtual void subList() const;

  OdResult writeProtection() const override;
  void addedToDatabase() override;
  // Those of OdDbObject and OdDbEntity, for an override of copyFieldsFrom.
  void copyEntityFields(const OdDbEntity& original, const OdDbIdMapping& copies);

 private:
  friend void kydbSetBvModeFaded(OdDbEntity& entity, bool faded);

  OdDbObjectId layerId_;
  OdDbObjectId linetypeId_;
  OdDb::Visibility visibility_ = OdDb::kVisible;
  ColorIndex colorIndex_ = kColorByLayer;
  bool faded_ = false;
  bool highlighted_ = false;
};

using OdDbEntityPtr = OdSmartPtr<OdDbEntity>;

// Has a visible entity drawn faded. It needs write access.
void kydbSetBvModeFaded(OdDbEntity& entity, bool faded);
