// A parameter that owns grips and knows the actions that it drives: every kind but the base point.
//
// The links to both are filed for undo alone. A copy, or a parameter read from a file, has no grips.
#pragma once

#include "entities/parameters/KyDbBlockParameterEntity.h"

class KyDbBlockGripEntity;

class KyDbBlockGripParameterEntity : public KyDbBlockParameterEntity {
 public:
  static constexpr int kNoAlert = -1;

  bool isNamedElement() const override { return true; }
  // To be called once, between the append and the making of the grips.
  virtual void appended() {}

  int getGripLimit() const;
  // The grips that it has. A slot of the list may be null, so walk the list, not up to this count.
  int getGripCount() const;
  // By grip index.
  const OdDbObjectIdArray& getGripObjectIds() const { return readField(gripIds_); }
  // Both are null for an index outside the list.
  OdDbObjectId getGripObjectId(int index) const;
  OdSmartPtr<KyDbBlockGripEntity> getAssociatedGrip(OdDb::OpenMode mode, int index) const;
  // Where that grip belongs now, whether or not it exists; the origin for an index beyond the limit.
  OdGePoint3d getGripPosition(int index) const;

  // Makes or erases grips. False for a count beyond the limit, and for a parameter in no database.
  virtual bool setGripNumber(int count);
  // A grip of the right class, in no database.
  virtual OdSmartPtr<KyDbBlockGripEntity> createGrip() const = 0;
  // Adopts a grip that is in the database and open for write. The answer is its serial, or -1 when it has no
  // place. With an index, the grip keeps its position and gets the offset that this takes.
  int addGrip(KyDbBlockGripEntity& grip);
  int addGrip(KyDbBlockGripEntity& grip, int index);
  // A grip tells that it was erased or restored. Erasing one takes all later ones with it.
  virtual void eraseGrip(int index, OdDbObjectId gripId, bool erasing);
  // Hands every grip its point. It runs by itself when the parameter is closed after a change.
  void updateGripPos() const;

  // The actions that suit the parameter, in the order in which they are offered.
  OdArray<ActionKind> getMatchedAction() const;
  bool isMatchedAction(ActionKind action) const;
  // Ascending.
  const OdDbObjectIdArray& getActionObjIds() const { return readField(actionIds_); }
  void addActionObjId(OdDbObjectId actionId);
  void removeActionObjId(OdDbObjectId actionId);

  // Anything but kNoAlert shows the alert glyph: some grip drives no action.
  int getNoActGrip() const { return noActGrip_; }
  void countNoActGrip() { writeField(noActGrip_, findNoActGrip()); }
  // Whether the point lies on the alert glyph as it was last drawn.
  bool InExIcon(const OdGePoint3d& point) const;

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  explicit KyDbBlockGripParameterEntity(ParameterKind kind);

  void erased(bool erasing) override;
  void modified() override { updateGripPos(); }

  virtual int findNoActGrip() const;
  // For an index below the limit.
  virtual OdGePoint3d gripPositionAt(int /*index*/) const { return position_; }
  // What the node snap finds.
  virtual OdGePoint3dArray nodePoints() const { return {position_}; }
  // Moves one of the points of subGetGripPoints; false when there is no such point.
  virtual bool moveGripPoint(int index, const OdGeVector3d& offset) = 0;

  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
  OdResult subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;

 private:
  bool appendToModelSpace(KyDbBlockGripEntity& grip, int index);
  void setGripIdAt(OdDbObjectId gripId, int index);
  void eraseGripsFrom(int index);
  void untieActions();
  void retieActions();

  OdDbObjectIdArray gripIds_;
  OdDbObjectIdArray actionIds_;
  std::int32_t noActGrip_;
  mutable OdGeExtents3d alertBounds_;
};
