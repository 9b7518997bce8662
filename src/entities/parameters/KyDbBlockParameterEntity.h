// The base of the ten parameters. Their setters drop a value that they cannot take, without a word.
#pragma once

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

 private:
  ParameterKind kind_;
};
