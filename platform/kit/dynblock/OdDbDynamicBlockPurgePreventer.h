// Points at a dynamic block, so that it counts as used while only its anonymous representations are inserted.
#pragma once

#include "kit/db/OdDbObject.h"

class OdDbBlockRepresentationData : public OdDbObject {
  KY_RX_CLASS(OdDbBlockRepresentationData)

 public:
  void setBlock(OdDbObjectId blockId) { writeField(blockId_, blockId); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  OdDbBlockRepresentationData() = default;

 private:
  OdDbObjectId blockId_;
};

class OdDbDynamicBlockPurgePreventer : public OdDbBlockRepresentationData {
  KY_RX_CLASS(OdDbDynamicBlockPurgePreventer)
};
