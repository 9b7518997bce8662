// The names and labels that the elements of a model space have, kept from one look-up to the next, so that a
// block of many elements is not read whole for each name that is checked. An element is read again after
// the database tells of its change or erasure, and the whole list after it is replaced.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "base/Text.h"
#include "kit/db/ObjectIdBounds.h"
#include "kit/db/OdDbBlockTableRecord.h"

class ElementTexts {
 public:
  enum Kind { kNames, kLabels };

  // Whether an element of the model space has the text, without regard to case.
  bool holds(const OdDbBlockTableRecord& modelSpace, Kind kind, std::wstring_view text);
  // The first of base1, base2, ... that no element has.
  OdString firstFreeNumbered(const OdDbBlockTableRecord& modelSpace, Kind kind, const OdString& base);

  // Its texts are read again at the next look-up. One that was never read is read then anyway.
  void forget(OdDbObjectId id) {
    if (knownBounds_.mayHold(id) && known_.contains(id)) pending_.insert(id);
  }

 private:
  struct Texts {
    OdArray<OdString> of[2];
    bool operator==(const Texts&) const = default;
  };
  using Counts = std::map<OdString, int, LessIgnoreCase>;

  void catchUp(const OdDbBlockTableRecord& modelSpace);
  static Texts textsOf(OdDbObjectId id, OdDbObjectId modelSpaceId, bool& isOpenForWrite);
  void change(const Texts& former, const Texts& texts);

  const OdDbDatabase* database_ = nullptr;
  OdDbObjectId modelSpaceId_;
  std::uint32_t revision_ = 0;
  std::size_t indexedCount_ = 0;
  std::unordered_map<OdDbObjectId, Texts> known_;
  ObjectIdBounds knownBounds_;  // of the keys of known_
  std::unordered_set<OdDbObjectId> pending_;
  Counts counts_[2];
  // The first free number that each base had, which only grows until a text goes.
  std::map<OdString, std::int64_t, LessIgnoreCase> firstFree_[2];
};
