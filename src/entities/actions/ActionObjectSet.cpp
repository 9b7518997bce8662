#include "entities/actions/ActionObjectSet.h"

const OdDbObjectIdArray& ActionObjectSet::committed() const {
  if (!leaving_.empty()) {
    std::erase_if(committed_, [&](OdDbObjectId id) { return leaving_.contains(id); });
    leaving_ = {};
  }
  return committed_;
}

void ActionObjectSet::commit() {
  if (!staged_) return;
  committed_.clear();
  leaving_ = {};
  OdDbObjectIdSet listed(staged_->size());
  for (const OdDbObjectId id : *staged_) {
    if (!id.isNull() && listed.insert(id).second) committed_.push_back(id);
  }
  staged_.reset();
}

void ActionObjectSet::add(OdDbObjectId id) {
  if (!contains(committed(), id)) committed_.push_back(id);
}
