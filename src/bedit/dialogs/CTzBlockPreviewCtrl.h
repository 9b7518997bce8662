// The picture of a block in the BEDIT and BSAVEAS dialogs, with a lightning mark when the block is dynamic.
#pragma once

#include "kit/db/entities/OdDbBlockReference.h"
#include "sdk/GraphicsSystem.h"

class CTzBlockPreviewCtrl : public CKyUiOwnerDrawn {
 public:
  using CKyUiOwnerDrawn::CKyUiOwnerDrawn;

  void initPreview();
  // Only after initPreview. A null id shows nothing. The control's text says in words what it shows.
  void setBlock(OdDbObjectId blockId);

  void DrawItem(CKyUiCanvas& canvas) override;

 private:
  void OnDestroy() override { releaseGraphics(); }
  void releaseGraphics();

  OdDbBlockReferencePtr previewRef_;  // never in a database
  std::unique_ptr<KyGsDevice> device_;
  bool isDynamic_ = false;
};
