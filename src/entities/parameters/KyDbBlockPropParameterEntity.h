// A parameter that gives a block reference properties: every kind but the base point and the alignment.
#pragma once

#include "entities/parameters/KyDbBlockGripParameterEntity.h"
#include "entities/parameters/ValueSet.h"

class KyDbBlockPropParameterEntity : public KyDbBlockGripParameterEntity {
 public:
  int getLabelNumber() const override { return 1; }
  OdString getLabelName(int index) const override { return index == 0 ? getLabel() : OdString(); }

  const OdString& getLabel() const { return readField(label_); }
  // An empty label is ignored, and so is one that some element carries, in any case.
  void setLabel(const OdString& label) { assignLabel(label_, label); }
  // Takes the label unchecked: what was saved is what loads.
  void restoreLabel(OdString label) { writeField(label_, std::move(label)); }
  const OdString& getDescription() const { return readField(description_); }
  void setDescription(const OdString& description) { writeField(description_, description); }
  bool isShowProperties() const { return readField(showProperties_); }
  void setShowProperties(bool show) { writeField(showProperties_, show); }
  bool isChainActions() const { return readField(chainActions_); }
  // It stays off when chaining would make one of the actions depend on itself.
  void setChainActions(bool chain);
  // Whether the parameter chains actions and one of them is, or leads to, the given one.
  bool isContainAction(OdDbObjectId actionId) const;

  // What the parameter measures, in the order of its labels. Each quantity has a value set.
  OdArray<Quantity> quantities() const;
  // All three throw eNotApplicable for a quantity that it does not measure.
  ValueSetReader valueSet(Quantity quantity) const { return {*this, quantity, sets_[placeOf(quantity)].set}; }
  ValueSetHandle valueSet(Quantity quantity) { return {*this, quantity, sets_[placeOf(quantity)].set}; }
  virtual double valueOf(Quantity quantity) const;

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  // Of a new distance, and of a new angle.
  static constexpr CTzResString kDistanceLabel{4131, L"距离"};
  static constexpr CTzResString kAngleLabel{4133, L"角度"};
  // How far a second point stays from the first while a parameter is being placed.
  static constexpr double kLeastDistance = 1e-6;

  explicit KyDbBlockPropParameterEntity(ParameterKind kind, std::initializer_list<Quantity> quantities = {});

  // The first free name and label that are built on these words.
  void initNames(const OdString& nameWord, const OdString& labelWord);
  // The rule of setLabel, for any label.
  void assignLabel(OdString& field, const OdString& label);
  // For filing.
  ValueSet& storedSet(Quantity quantity) { return sets_[placeOf(quantity)].set; }
  const ValueSet& storedSet(Quantity quantity) const { return sets_[placeOf(quantity)].set; }
  // A maximum that was given before the distance itself must not leave it out.
  void raiseMaximumToValue(Quantity distance);

 private:
  struct QuantitySet {
    Quantity quantity;
    ValueSet set;
  };

  std::size_t placeOf(Quantity quantity) const;

  OdString label_;
  OdString description_;
  bool showProperties_ = true;
  bool chainActions_ = false;
  OdArray<QuantitySet> sets_;
};
