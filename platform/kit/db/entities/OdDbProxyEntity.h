// Stands in for an entity whose class is not loaded. It keeps that entity's data, and cannot be seen or
// edited.
#pragma once

#include "kit/db/OdDbEntity.h"

class OdDbProxyEntity : public OdDbEntity {
  KY_RX_CLASS(OdDbProxyEntity)

 public:
  OdDbProxyEntity() = default;
  OdDbProxyEntity(OdString originalClassName, OdArray<std::uint8_t> data)
      : originalClassName_(std::move(originalClassName)), data_(std::move(data)) {}

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  bool subWorldDraw(OdGiWorldDraw&) const override { return true; }
  void subList() const override;

 private:
  OdString originalClassName_;
  OdArray<std::uint8_t> data_;
};
