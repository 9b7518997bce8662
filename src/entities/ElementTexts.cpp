#include "entities/ElementTexts.h"

#include "base/Format.h"
#include "common/ElementClasses.h"
#include "entities/KyDbBlockElementEntity.h"

bool ElementTexts::holds(const OdDbBlockTableRecord& modelSpace, Kind kind, std::wstring_view text) {
  catchUp(modelSpace);
  return counts_[kind].contains(text);
}

OdString ElementTexts::firstFreeNumbered(const OdDbBlockTableRecord& modelSpace, Kind kind,
                                         const OdString& base) {
  catchUp(modelSpace);
  std::int64_t& number = firstFree_[kind].try_emplace(base, 1).first->second;
  while (counts_[kind].contains(formatText(L"%s%d", base, number))) ++number;
  return formatText(L"%s%d", base, number);
}

void ElementTexts::catchUp(const OdDbBlockTableRecord& modelSpace) {
  if (modelSpace.database() != database_ || modelSpace.objectId() != modelSpaceId_ ||
      modelSpace.listRevision() != revision_) {
    *this = {};
    database_ = modelSpace.database();
    modelSpaceId_ = modelSpace.objectId();
    revision_ = modelSpace.listRevision();
  }
  const OdDbObjectIdArray& ids = modelSpace.entityList();
  for (; indexedCount_ < ids.size(); ++indexedCount_) {
    // Most of a large block is geometry, which need not be opened.
    if (isElementClass(ids[indexedCount_].objectClass())) pending_.insert(ids[indexedCount_]);
  }
  // One that is open for write may change before it tells, and is read at each look-up until then.
  std::unordered_set<OdDbObjectId> stillOpen;
  for (const OdDbObjectId id : pending_) {
    bool isOpenForWrite = false;
    Texts texts = textsOf(id, modelSpaceId_, isOpenForWrite);
    if (isOpenForWrite) stillOpen.insert(id);
    Texts& known = known_[id];
    knownBounds_.add(id);
    if (known == texts) continue;
    change(known, texts);
    known = std::move(texts);
  }
  pending_ = std::move(stillOpen);
}

ElementTexts::Texts ElementTexts::textsOf(OdDbObjectId id, OdDbObjectId modelSpaceId, bool& isOpenForWrite) {
  Texts texts;
  const auto element = id.openObject<KyDbBlockElementEntity>();
  if (!element || element->ownerId() != modelSpaceId) return texts;
  isOpenForWrite = element->isWriteEnabled();
  if (element->isNamedElement()) texts.of[kNames].push_back(element->getName());
  for (int i = 0; i < element->getLabelNumber(); ++i) texts.of[kLabels].push_back(element->getLabelName(i));
  return texts;
}

void ElementTexts::change(const Texts& former, const Texts& texts) {
  for (const Kind kind : {kNames, kLabels}) {
    for (const OdString& text : texts.of[kind]) ++counts_[kind][text];
    for (const OdString& text : former.of[kind]) {
      const auto count = counts_[kind].find(text);
      if (--count->second > 0) continue;
      counts_[kind].erase(count);
      firstFree_[kind].clear();
    }
  }
}
