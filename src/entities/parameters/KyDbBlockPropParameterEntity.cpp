/*
 * Keeps what property-giving parameters share: labels, the chaining of actions, and one value set
 * for each quantity that the constructor is given. Derived classes supply the values through
 * valueOf and file their sets through storedSet; both it and the public valueSet find a set by
 * placeOf. Chaining works together with the actions, whose own search may come back to
 * isContainAction.
 */
#include "entities/parameters/KyDbBlockPropParameterEntity.h"

#include <algorithm>

#include "base/Text.h"
#include "entities/actions/KyDbBlockActionEntity.h"

namespace {

// Stops at the first action that passes. An id that does not open as an action counts as not
// passing, and an empty list gives false.
template <class Test>
bool anyAction(const OdDbObjectIdArray& actionIds, Test test) {
  return std::any_of(actionIds.begin(), actionIds.end(), [&](OdDbObjectId id) {
    const auto action = id.openObject<KyDbBlockActionEntity>();
    return action && test(*action);
  });
}

}  // namespace

KyDbBlockPropParameterEntity::KyDbBlockPropParameterEntity(ParameterKind kind,
                                                           std::initializer_list<Quantity> quantities)
    : KyDbBlockGripParameterEntity(kind) {
  // An angle starts with a maximum of one full turn, while any other quantity starts with a
  // default value set.
  const ValueSet fullCircle{.hasMaximum = true, .maximum = kTwoPi};
  for (const Quantity quantity : quantities) {
    sets_.push_back({quantity, quantity == Quantity::kAngle ? fullCircle : ValueSet()});
  }
}

void KyDbBlockPropParameterEntity::initNames(const OdString& nameWord, const OdString& labelWord) {
  restoreName(getSequenceName(nameWord));
  restoreLabel(getSequenceLabel(labelWord));
}

void KyDbBlockPropParameterEntity::assignLabel(OdString& field, const OdString& label) {
  assertWriteEnabled();
  // A refused label leaves the field as it was and raises no error, so a caller who must know has
  // to read the label back.
  if (label.empty() || IsLabelExist(label)) return;
  // A parameter that is being made is not in model space yet, and its two labels must differ all the same.
  for (int index = 0; index < getLabelNumber(); ++index) {
    const OdString own = getLabelName(index);
    // getLabelName returns a copy, so the field being set is recognised by its text, not by its
    // address.
    if (own != field && equalsIgnoreCase(own, label)) return;
  }
  field = label;
}

// Only a change from off to on starts the search. Since isContainAction answers false while
// chaining is off, the flag is set first and taken back if an action turns out to contain itself.
void KyDbBlockPropParameterEntity::setChainActions(bool chain) {
  const bool turningOn = chain && !isChainActions();
  // The search for a cycle must already lead through this parameter.
  writeField(chainActions_, chain);
  if (turningOn && anyAction(getActionObjIds(), [](const auto& action) { return action.isContainSelf(); })) {
    chainActions_ = false;
  }
}

bool KyDbBlockPropParameterEntity::isContainAction(OdDbObjectId actionId) const {
  return isChainActions() &&
         anyAction(getActionObjIds(), [&](const auto& action) { return action.isContainAction(actionId); });
}

OdArray<Quantity> KyDbBlockPropParameterEntity::quantities() const {
  OdArray<Quantity> measured;
  for (const QuantitySet& entry : sets_) measured.push_back(entry.quantity);
  return measured;
}

std::size_t KyDbBlockPropParameterEntity::placeOf(Quantity quantity) const {
  for (std::size_t place = 0; place < sets_.size(); ++place) {
    if (sets_[place].quantity == quantity) return place;
  }
  throw OdError(eNotApplicable);
}

// Overrides pass on what they do not measure, so an unknown quantity ends here with the exception.
double KyDbBlockPropParameterEntity::valueOf(Quantity /*quantity*/) const { throw OdError(eNotApplicable); }

void KyDbBlockPropParameterEntity::raiseMaximumToValue(Quantity distance) {
  ValueSet& set = storedSet(distance);
  // With a maximum of 5 and a distance of 8 the maximum becomes 8; a maximum of 10 stays.
  if (set.hasMaximum && set.maximum < valueOf(distance)) writeField(set.maximum, valueOf(distance));
}

OdResult KyDbBlockPropParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockGripParameterEntity::dwgInFields(filer);
  // The value sets are not read here: a derived class reads its own after this part.
  filer.read(label_, description_, showProperties_, chainActions_);
  return filer.filerStatus();
}

void KyDbBlockPropParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockGripParameterEntity::dwgOutFields(filer);
  filer.write(label_, description_, showProperties_, chainActions_);
}
