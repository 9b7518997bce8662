// The base of the ten parameters. Their setters drop a value that they cannot take, without a word.
#pragma once

#include "common/CTzResString.h"
#include "common/Kinds.h"
#include "entities/KyDbBlockElementEntity.h"

class KyDbBlockParameterEntity : public KyDbBlockElementEntity {
 public:
  ParameterKind kind() const { return kind_; }

  static void setParameterColor(OdGiWorldDraw& worldDraw);
  // The size of marks and arrows, which is half the height of a label.
  static double getParameterSize() { return getLabelHeight() / 2; }
  static double getLabelHeight() { return getElementSize(L"BPARAMETERSIZE"); }

 protected:
  explicit KyDbBlockParameterEntity(ParameterKind kind) : kind_(kind) {}

  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
  // Draws with thin lines in the parameters' colour, which are set already. It need not restore any trait.
  virtual bool drawGlyphs(OdGiWorldDraw& worldDraw) const = 0;

  // The lines that every parameter's listing begins with.
  void listHead(const CTzResString& typeWord) const;
  // For a kind of which a block has only one, whose id the editor keeps: takes this one's id away on erasing,
  // and puts it back on unerasing if it was there.
  void followErasure(OdDbObjectId& registeredId, bool erasing);

 private:
  ParameterKind kind_;
  bool wasRegistered_ = true;
};
