// The base of the eight grips. A grip belongs on a point of its parameter, its base; dragging it away gives
// it an offset and never changes the parameter. Its position is always the base plus the offset.
//
// The link to the parameter and the loop flag are filed for undo alone.
#pragma once

#include "entities/KyDbBlockElementEntity.h"

class KyDbBlockGripParameterEntity;

class KyDbBlockGripEntity : public KyDbBlockElementEntity {
 public:
  // The localised name of the kind.
  virtual OdString getGripType() const = 0;

  // The grip's side of the link; it also names the grip.
  void associateTo(OdDbObjectId parameterId, int serial);
  OdDbObjectId getParameterId() const { return readField(parameterId_); }
  // Its index among the parameter's grips; -1 until a parameter adopts it.
  int getSerialInParam() const { return readField(serial_); }
  // Null when there is none or it cannot be opened.
  OdSmartPtr<KyDbBlockGripParameterEntity> getParameterEntity(OdDb::OpenMode mode = OdDb::kForRead) const;
  // The parameter has changed, and the grip takes what it needs from it.
  virtual void PropModify(const KyDbBlockGripParameterEntity& /*parameter*/) {}

  OdGePoint3d getBase() const { return readField(base_); }
  // A grip without an offset follows its base; any other stays where it is.
  void setBase(const OdGePoint3d& base);
  OdGePoint3d getOffset() const { return readField(offset_); }
  void setOffset(const OdGePoint3d& offset);
  void setPosition(const OdGePoint3d& position) override;

  // Whether it takes part in insertion cycling.
  bool isLoop() const { return readField(loop_); }
  void setLoop(bool loop) { writeField(loop_, loop); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  KyDbBlockGripEntity() = default;

  static double GetGripSize() { return getElementSize(L"BGRIPOBJSIZE"); }
  // The outline of the glyph, whose last point repeats the first.
  virtual OdGePoint3dArray GetGripPoint() const = 0;
  virtual void initName();
  // For a parameter with a grip at either end.
  void nameAfterEnd();

  void erased(bool erasing) override;
  void subList() const override;
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;

 private:
  bool hasOffset() const { return !offset_.asVector().isZeroLength(); }

  OdDbObjectId parameterId_;
  std::int32_t serial_ = -1;
  OdGePoint3d base_;
  OdGePoint3d offset_;
  bool loop_ = true;
};
