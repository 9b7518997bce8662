// Tagged text: a block holds the definition, and each reference to the block an attribute with its own value.
#pragma once

#include "kit/db/entities/OdDbText.h"

// What a definition and its attributes share.
class TaggedText : public OdDbText {
 public:
  const OdString& tagConst() const { return readField(tag_); }
  void setTag(OdString tag) { writeField(tag_, std::move(tag)); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  TaggedText() = default;

  void subList() const override;

 private:
  OdString tag_;
};

// Its text is the default value. By itself it shows its tag; in a reference only a constant one is drawn.
class OdDbAttributeDefinition : public TaggedText {
  KY_RX_CLASS(OdDbAttributeDefinition)

 public:
  // Whether all references show the definition's own text and get no attribute.
  bool isConstant() const { return readField(constant_); }
  void setConstant(bool constant) { writeField(constant_, constant); }
  // Whether the default value is taken without asking.
  bool isPreset() const { return readField(preset_); }
  void setPreset(bool preset) { writeField(preset_, preset); }
  bool lockPositionInBlock() const { return readField(positionLocked_); }
  void setLockPositionInBlock(bool locked) { writeField(positionLocked_, locked); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;

 private:
  bool constant_ = false;
  bool preset_ = false;
  bool positionLocked_ = true;
};

// A part of its reference, and never in a database by itself.
class OdDbAttribute : public TaggedText {
  KY_RX_CLASS(OdDbAttribute)

 public:
  // Takes the definition's tag, look and transformed place, but not its text.
  void setAttributeFromBlock(const OdDbAttributeDefinition& definition, const OdGeMatrix3d& blockTransform);
};
