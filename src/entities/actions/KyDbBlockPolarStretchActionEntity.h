// Turns its objects with a polar parameter and stretches them along it. A second set of objects only turns.
#pragma once

#include "entities/actions/KyDbBlockStretchActionEntity.h"

class KyDbBlockPolarStretchActionEntity : public KyDbBlockStretchActionEntity {
  KY_RX_CLASS(KyDbBlockPolarStretchActionEntity)

 public:
  KyDbBlockPolarStretchActionEntity()
      : KyDbBlockStretchActionEntity(ActionKind::kPolarStretch, kConnections) {}

  void initConnections(bool followsBasePoint);
  int getUnconGripNo() const override { return -1; }

  // Like the members of the object set. An object staged in both sets is committed only to that one.
  OdDbObjectIdArray getRotateObjectIds() const { return readField(rotated_).members(); }
  void addRotateObject(OdDbObjectId id) { setMember(rotated_, id, true); }
  void removeRotateObject(OdDbObjectId id) { setMember(rotated_, id, false); }
  void setRotateObjectIds(OdDbObjectIdArray ids) { rotated_.stage(std::move(ids)); }

  bool isObjectAss() const override;

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  void appendPendingObjects(OdDbObjectIdArray& ids) const override;
  void commitPendingObjects() override;
  void dropPendingObjects() override;
  void enterTables(CTzBeditActionMaps& maps) const override;
  void leaveTables(CTzBeditActionMaps& maps) const override;

 private:
  static constexpr int kConnections = 6;

  ActionObjectSet rotated_;
};
