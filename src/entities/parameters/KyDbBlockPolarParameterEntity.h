// A linear parameter whose direction is a property too.
#pragma once

#include "entities/parameters/AngleValueSetMembers.h"
#include "entities/parameters/KyDbBlockLinearParameterEntity.h"

// The constructor lists distance before angle, and the labels follow the same order: index 0 is
// the inherited distance label, index 1 the angle label.
class KyDbBlockPolarParameterEntity : public KyDbBlockLinearParameterEntity,
                                      public AngleValueSetMembers<KyDbBlockPolarParameterEntity> {
  KY_RX_CLASS(KyDbBlockPolarParameterEntity)

 public:
  KyDbBlockPolarParameterEntity();

  void initParam() override;
  OdSmartPtr<KyDbBlockGripEntity> createGrip() const override;
  double valueOf(Quantity quantity) const override;

  // assignLabel compares a new label with this many of the parameter's own, so that neither label
  // can be set to the text of the other.
  int getLabelNumber() const override { return 2; }
  OdString getLabelName(int index) const override;
  // Like the members of the first label.
  const OdString& getAngleLabel() const { return readField(angleLabel_); }
  void setAngleLabel(const OdString& label) { assignLabel(angleLabel_, label); }
  // Skips the checks of setAngleLabel, so an empty or already used label is stored as it comes.
  void restoreAngleLabel(OdString label) { writeField(angleLabel_, std::move(label)); }
  const OdString& getAngleLabelDescription() const { return readField(angleDescription_); }
  void setAngleLabelDescription(const OdString& description) { writeField(angleDescription_, description); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  void subList() const override;

 private:
  OdString angleLabel_;
  OdString angleDescription_;
};
