#include "kit/db/OdDbUndoLog.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "base/Scope.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbSharedIdArray.h"

namespace {

// Takes no memory where the target has room for the source.
template <class Item>
void moveOnto(OdArray<Item>& target, OdArray<Item>& source) {
  if (target.empty()) return target.swap(source);
  target.insert(target.end(), std::move_iterator(source.begin()), std::move_iterator(source.end()));
}

// Room for so many more items, growing as push_back does.
template <class Item>
void makeRoom(OdArray<Item>& items, std::size_t more = 1) {
  if (items.size() + more > items.capacity())
    items.reserve(std::max(items.size() + more, 2 * items.capacity()));
}

// What taking a step back may allocate for each of its records, besides the bytes that a record holds: the
// record of the reverse step, and the handles and closures on the way.
constexpr std::size_t kMemoryPerRecord = 32;
constexpr std::size_t kMemoryPerAction = 256;
constexpr std::size_t kMemoryPerState = 4096;
// What the reactors and the restorers of outside state may take, whatever the step: so much, and so much
// more for each object of the drawing, of which they may copy lists.
constexpr std::size_t kMemoryForHandlers = 1 << 20;
constexpr std::size_t kHandlerMemoryPerObject = 32;
// The reserve is held in pieces of a multiple of this size, large enough to go back to the system when they
// are let go. Each piece is what was wanted beyond the others, so that most commands take it at once.
constexpr std::size_t kReservePiece = 256 << 10;

// The bytes of a number that former extended data hold in place of the present ones.
constexpr std::size_t kShiftedBytes = sizeof(std::uint32_t);

std::uint32_t numberAt(const CompactBytes& bytes, std::size_t offset) {
  std::uint32_t number = 0;
  std::memcpy(&number, bytes.data() + offset, sizeof number);
  return number;
}

// Objects in the order of their records, as runs of addresses the same distance apart: the objects that were
// made one after another mostly lie so, and then a long run takes no more memory than one object.
class ObjectRuns {
 public:
  std::size_t size() const { return size_; }

  // Room for one more object, so that adding it takes no memory.
  void makeRoomForOne() { makeRoom(runs_); }
  void push_back(OdDbObject* object) {
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(object);
    ++size_;
    if (!runs_.empty()) {
      Run& last = runs_.back();
      const auto distance = static_cast<std::intptr_t>(address - last.first);
      if (last.count == 1 && distance != 0 && distance == static_cast<std::int32_t>(distance)) {
        last.stride = static_cast<std::int32_t>(distance);
        last.count = 2;
        return;
      }
      if (last.count > 1 && last.count < kLongestRun && distance == std::intptr_t{last.stride} * last.count) {
        ++last.count;
        return;
      }
    }
    runs_.push_back({.first = address, .stride = 0, .count = 1});
  }

  // Last to first.
  template <class Visit>
  void forEachBackwards(Visit visit) const {
    for (std::size_t run = runs_.size(); run-- > 0;) {
      const Run& each = runs_[run];
      for (std::uint32_t index = each.count; index-- > 0;) {
        visit(*reinterpret_cast<OdDbObject*>(
            each.first + static_cast<std::uintptr_t>(std::intptr_t{each.stride} * index)));
      }
    }
  }

  void shrinkToFit() { runs_.shrink_to_fit(); }

 private:
  static constexpr std::uint32_t kLongestRun = std::numeric_limits<std::uint32_t>::max();

  struct Run {
    std::uintptr_t first;
    std::int32_t stride;
    std::uint32_t count;
  };

  OdArray<Run> runs_;
  std::size_t size_ = 0;
};

}  // namespace

// Former extended data that differ from the present ones of the same size in one number alone, which is
// greater by some amount: so a save renumbers the entities after an erased one. A run of objects that follow
// one another among the records, each shifted by the same amount at the same place, is one record, and undo
// makes each object's former data from what it holds, which is what the record replaced.
struct OdDbUndoLog::Shift {
  std::uint32_t size = 0;
  std::uint32_t offset = 0;
  std::uint32_t amount = 0;
  ObjectRuns objects;

  // Of the former data against the present ones, if they differ so.
  static std::optional<Shift> between(const CompactBytes& former, const CompactBytes& present) {
    const std::size_t size = present.size();
    if (former.size() != size || size < kShiftedBytes) return std::nullopt;
    const std::string_view was = former.view(), is = present.view();
    std::size_t first = 0;
    while (first < size && was[first] == is[first]) ++first;
    if (first == size) return std::nullopt;
    std::size_t last = size - 1;
    while (was[last] == is[last]) --last;
    const std::size_t offset = std::min(first, size - kShiftedBytes);
    if (last >= offset + kShiftedBytes) return std::nullopt;
    return Shift{.size = static_cast<std::uint32_t>(size),
                 .offset = static_cast<std::uint32_t>(offset),
                 .amount = numberAt(former, offset) - numberAt(present, offset)};
  }

  bool continuedBy(const Shift& next) const {
    return size == next.size && offset == next.offset && amount == next.amount;
  }

  CompactBytes formerOf(const CompactBytes& present) const {
    CompactBytes former = present;
    const std::uint32_t number = numberAt(present, offset) + amount;
    std::memcpy(former.data() + offset, &number, sizeof number);
    return former;
  }
};

// The fields of objects as they were at their first change since a transaction began or ended. Objects last
// as long as their database, so they can be named by address, which an exchange of ids does not disturb.
struct OdDbUndoLog::SavedFields {
  // The bytes from the offset are the object's fields; or, once the step is done, only the part in which they
  // differ from what the object then holds, which has `front` bytes before it and `back` after it. Undo
  // finds the object as the step left it, since it takes back the later steps first.
  struct Entry {
    OdDbObject* object;
    std::size_t offset;
    std::uint32_t front = 0;
    std::uint32_t back = 0;
  };

  std::uint32_t serial = 0;
  OdArray<Entry> entries;
  OdDbDwgFiler filer{OdDbDwgFiler::kUndoFiler};

  bool areCurrent() const {
    OdDbDwgFiler now(OdDbDwgFiler::kUndoFiler);
    return std::all_of(entries.begin(), entries.end(), [&](const Entry& entry) {
      now.clear();
      OdDbObjectPtr(entry.object)->dwgOutFields(now);
      return filer.bytes().compare(entry.offset, now.bytes().size(), now.bytes()) == 0;
    });
  }

  // Reading back saves about as much again, and growing to that size would copy it over and over.
  static SavedFields withRoomFor(const OdArray<SavedFields>& all, std::uint32_t serial) {
    std::size_t count = 0, size = 0;
    for (const SavedFields& saved : all) {
      count += saved.entries.size();
      size += saved.filer.bytes().size();
    }
    std::string bytes;
    bytes.reserve(size);
    SavedFields room{.serial = serial, .filer = OdDbDwgFiler(OdDbDwgFiler::kUndoFiler, std::move(bytes))};
    room.entries.reserve(count);
    return room;
  }

  // Keeps the fields of the others only.
  template <class Predicate>
  void dropFieldsOf(Predicate drop) {
    if (std::none_of(entries.begin(), entries.end(),
                     [&](const Entry& entry) { return drop(*entry.object); })) {
      return;
    }
    std::string kept;
    OdArray<Entry> keptEntries;
    for (std::size_t index = 0; index < entries.size(); ++index) {
      const Entry& entry = entries[index];
      if (drop(*entry.object)) continue;
      keptEntries.push_back({.object = entry.object, .offset = kept.size()});
      kept.append(filer.bytes(), entry.offset, endOf(index) - entry.offset);
    }
    entries = std::move(keptEntries);
    filer = OdDbDwgFiler(OdDbDwgFiler::kUndoFiler, std::move(kept));
  }

  std::size_t endOf(std::size_t index) const {
    return index + 1 < entries.size() ? entries[index + 1].offset : filer.bytes().size();
  }

  // The bytes that reading the fields back takes.
  std::size_t wholeSize() const {
    std::size_t size = filer.bytes().size();
    for (const Entry& entry : entries) size += entry.front + entry.back;
    return size;
  }

  // Keeps of each object only the part of its former fields that differs from those that undo will find it
  // with: its present fields, or the former ones of a later snapshot, since undo reads them back last to
  // first. Lacking the memory for it, they stay whole.
  static void keepDifferences(OdArray<SavedFields>& all) noexcept {
    try {
      OdArray<std::pair<OdArray<Entry>, std::string>> kept(all.size());
      std::unordered_map<const OdDbObject*, std::string_view> later;
      OdDbDwgFiler present(OdDbDwgFiler::kUndoFiler);
      for (std::size_t saved = all.size(); saved-- > 0;) {
        const SavedFields& fields = all[saved];
        auto& [parts, bytes] = kept[saved];
        parts = fields.entries;
        for (std::size_t index = 0; index < fields.entries.size(); ++index) {
          const Entry& entry = fields.entries[index];
          const std::string_view former =
              std::string_view(fields.filer.bytes()).substr(entry.offset, fields.endOf(index) - entry.offset);
          std::string_view found;
          if (const auto laterOne = later.find(entry.object); laterOne != later.end()) {
            found = laterOne->second;
          } else {
            present.clear();
            OdDbObjectPtr(entry.object)->dwgOutFields(present);
            found = present.bytes();
          }
          const auto [front, back] = commonEnds(former, found);
          parts[index] = {.object = entry.object,
                          .offset = bytes.size(),
                          .front = static_cast<std::uint32_t>(front),
                          .back = static_cast<std::uint32_t>(back)};
          bytes.append(former.substr(front, former.size() - front - back));
          if (front + back > 0) entry.object->fieldsKeptInPart_ = true;
          if (saved > 0) later[entry.object] = former;
        }
        bytes.shrink_to_fit();
      }
      for (std::size_t saved = 0; saved < all.size(); ++saved) {
        all[saved].entries = std::move(kept[saved].first);
        all[saved].filer = OdDbDwgFiler(OdDbDwgFiler::kUndoFiler, std::move(kept[saved].second));
      }
    } catch (...) {
    }
  }

  void shrinkToFit() {
    entries.shrink_to_fit();
    std::string bytes = filer.takeBytes();
    bytes.shrink_to_fit();
    filer = OdDbDwgFiler(OdDbDwgFiler::kUndoFiler, std::move(bytes));
  }

  // The former fields of the entry, made from those that undo finds the object with.
  std::string formerOf(std::size_t index, std::string_view found) const {
    std::string former;
    makeFormer(index, found, former);
    return former;
  }

  // Into the buffer, which keeps its room from one to the next.
  void makeFormer(std::size_t index, std::string_view found, std::string& former) const {
    const Entry& entry = entries[index];
    const std::string_view part =
        std::string_view(filer.bytes()).substr(entry.offset, endOf(index) - entry.offset);
    former.clear();
    former.reserve(entry.front + part.size() + entry.back);
    former.append(found.substr(0, entry.front));
    former.append(part);
    former.append(found.substr(found.size() - entry.back));
  }

  // Keeps the former fields of the entry whole.
  void keepWhole(std::size_t index, std::string_view former) {
    const std::size_t offset = entries[index].offset, end = endOf(index);
    std::string bytes;
    bytes.reserve(filer.bytes().size() - (end - offset) + former.size());
    bytes.append(filer.bytes(), 0, offset);
    bytes.append(former);
    bytes.append(filer.bytes(), end);
    for (std::size_t later = index + 1; later < entries.size(); ++later) {
      entries[later].offset = entries[later].offset - (end - offset) + former.size();
    }
    entries[index].front = entries[index].back = 0;
    filer = OdDbDwgFiler(OdDbDwgFiler::kUndoFiler, std::move(bytes));
  }

  void readBack(OdArray<OdDbObjectPtr>& opened) {
    OdDbDwgFiler present(OdDbDwgFiler::kUndoFiler);
    std::string former;
    for (std::size_t index = 0; index < entries.size(); ++index) {
      const auto& [object, offset, front, back] = entries[index];
      opened.push_back(object->forceOpen());
      if (front == 0 && back == 0) {
        filer.seek(offset);
        object->dwgInFields(filer);
        continue;
      }
      present.clear();
      object->dwgOutFields(present);
      makeFormer(index, present.bytes(), former);
      OdDbDwgFiler formerFields(OdDbDwgFiler::kUndoFiler, std::move(former));
      object->dwgInFields(formerFields);
      former = formerFields.takeBytes();
    }
  }
};

struct OdDbUndoLog::Step {
  struct State {
    StateCapture capture;
    Action restore;
  };
  // An append or an erasure is told by the object alone. Former extended data, which a save changes on every
  // entity of a block and which the snapshots of the fields leave out, are the item of that index among the
  // records, or a run of objects among the shifts. Any other change is told by the action that reverses it.
  struct Change {
    enum Kind : std::uint32_t { kAppend, kErase, kUnerase, kXData, kShift, kAction };

    OdDbObject* object;
    Kind kind;
    std::uint32_t action;

    bool ofField() const { return kind == kXData || kind == kShift; }
  };
  // Most steps of a long session draw a single entity, and need none of these.
  struct Records {
    OdArray<Action> actions;
    OdArray<CompactBytes> xData;
    OdArray<Shift> shifts;
    OdArray<SavedFields> fields;
    OdArray<State> states;

    bool empty() const {
      return actions.empty() && xData.empty() && shifts.empty() && fields.empty() && states.empty();
    }
  };

  std::uint32_t revision = 0;
  OdString name;
  OdArray<Change> changes;
  std::unique_ptr<Records> records;

  Records& more() {
    if (!records) records = std::make_unique<Records>();
    return *records;
  }

  // What it opens stays open for write until the fields are read back.
  void reverse(const Change& change, OdArray<OdDbObjectPtr>& opened) const {
    switch (change.kind) {
      case Change::kAppend:
        change.object->appendStep_ = 0;
        change.object->forceOpen()->erase();
        break;
      case Change::kErase:
      case Change::kUnerase:
        change.object->forceOpen()->erase(change.kind == Change::kUnerase);
        break;
      case Change::kXData:
        opened.push_back(change.object->forceOpen());
        change.object->assertWriteEnabledWithoutSnapshot();
        change.object->changeXData(records->xData[change.action]);
        break;
      case Change::kShift: {
        const Shift& shift = records->shifts[change.action];
        shift.objects.forEachBackwards([&](OdDbObject& object) {
          opened.push_back(object.forceOpen());
          object.assertWriteEnabledWithoutSnapshot();
          object.changeXData(shift.formerOf(object.packedXData_));
        });
        break;
      }
      case Change::kAction:
        records->actions[change.action]();
        break;
    }
  }

  // Room for the records of a step that is to become part of this one, so that absorbing it takes no memory.
  void makeRoomFor(const Step& inner) {
    makeRoom(changes, inner.changes.size());
    if (!inner.records) return;
    Records& own = more();
    makeRoom(own.actions, inner.records->actions.size());
    makeRoom(own.xData, inner.records->xData.size());
    makeRoom(own.shifts, inner.records->shifts.size());
    makeRoom(own.fields, inner.records->fields.size());
    makeRoom(own.states, inner.records->states.size());
  }

  // Takes over the records of a step that became part of this one; makeRoomFor came first.
  void absorb(Step& inner) {
    const auto firstAction = static_cast<std::uint32_t>(records ? records->actions.size() : 0);
    const auto firstXData = static_cast<std::uint32_t>(records ? records->xData.size() : 0);
    const auto firstShift = static_cast<std::uint32_t>(records ? records->shifts.size() : 0);
    for (Change& change : inner.changes) {
      if (change.kind == Change::kAction) change.action += firstAction;
      if (change.kind == Change::kXData) change.action += firstXData;
      if (change.kind == Change::kShift) change.action += firstShift;
    }
    moveOnto(changes, inner.changes);
    if (!inner.records) return;
    Records& own = more();
    moveOnto(own.actions, inner.records->actions);
    moveOnto(own.xData, inner.records->xData);
    moveOnto(own.shifts, inner.records->shifts);
    moveOnto(own.fields, inner.records->fields);
    moveOnto(own.states, inner.records->states);
  }

  // A step that is kept gets no further records.
  void shrinkToFit() {
    changes.shrink_to_fit();
    if (!records) return;
    if (records->empty()) return records.reset();
    records->actions.shrink_to_fit();
    records->xData.shrink_to_fit();
    records->shifts.shrink_to_fit();
    for (Shift& shift : records->shifts) shift.objects.shrinkToFit();
    records->fields.shrink_to_fit();
    records->states.shrink_to_fit();
    for (SavedFields& saved : records->fields) saved.shrinkToFit();
  }

  bool changesDrawing() const {
    return !changes.empty() || (records && !std::all_of(records->fields.begin(), records->fields.end(),
                                                        std::mem_fn(&SavedFields::areCurrent)));
  }

  // Of a step that has changed nothing in the drawing, which then stands where the one before left it: taking
  // it back puts back the state outside the drawing alone.
  void keepAsUnchanged(std::uint32_t formerRevision) {
    revision = formerRevision;
    if (records) records->fields.clear();
  }
};

OdDbUndoLog::OdDbUndoLog(OdDbDatabase& database) : database_(database) {}

OdDbUndoLog::~OdDbUndoLog() = default;

const OdString* OdDbUndoLog::undo() { return play(done_, undone_); }

const OdString* OdDbUndoLog::redo() { return play(undone_, done_); }

std::uint32_t OdDbUndoLog::revision() const { return done_.empty() ? 0 : done_.back().revision; }

bool OdDbUndoLog::isNewIn(const Step& step, const OdDbObject& object) {
  return object.appendStep_ >= step.revision;
}

void OdDbUndoLog::recordState(StateCapture capture) {
  if (open_.empty()) return;
  Action restore = capture();
  open_.back().more().states.push_back({std::move(capture), std::move(restore)});
  reserveToTakeBack(kMemoryPerState);
}

void OdDbUndoLog::recordChange(Action reverse) {
  if (open_.empty()) return;
  Step& step = open_.back();
  OdArray<Action>& actions = step.more().actions;
  makeRoom(step.changes);
  makeRoom(actions);
  step.changes.push_back({nullptr, Step::Change::kAction, static_cast<std::uint32_t>(actions.size())});
  actions.push_back(std::move(reverse));
  reserveToTakeBack(kMemoryPerAction);
}

void OdDbUndoLog::recordErase(OdDbObject& object, bool erasing) {
  if (open_.empty()) return;
  open_.back().changes.push_back({&object, erasing ? Step::Change::kErase : Step::Change::kUnerase, 0});
  reserveToTakeBack(kMemoryPerRecord);
}

void OdDbUndoLog::replaceXData(OdDbObject& object, CompactBytes& field, CompactBytes packed) {
  if (open_.empty() || isNewIn(open_.back(), object)) return void(field = std::move(packed));
  Step& step = open_.back();
  if (std::optional<Shift> shift = Shift::between(field, packed)) {
    OdArray<Shift>& shifts = step.more().shifts;
    const bool continues = !step.changes.empty() && step.changes.back().kind == Step::Change::kShift &&
                           step.changes.back().action + 1 == shifts.size() &&
                           shifts.back().continuedBy(*shift);
    if (continues) {
      shifts.back().objects.makeRoomForOne();
    } else {
      makeRoom(step.changes);
      makeRoom(shifts);
      shift->objects.makeRoomForOne();
    }
    reserveToTakeBack(field.size() + kMemoryPerRecord);
    if (!continues) {
      step.changes.push_back({&object, Step::Change::kShift, static_cast<std::uint32_t>(shifts.size())});
      shifts.push_back(std::move(*shift));
    }
    shifts.back().objects.push_back(&object);
    return void(field = std::move(packed));
  }
  OdArray<CompactBytes>& xData = step.more().xData;
  makeRoom(step.changes);
  makeRoom(xData);
  reserveToTakeBack(field.size() + kMemoryPerRecord);
  step.changes.push_back({&object, Step::Change::kXData, static_cast<std::uint32_t>(xData.size())});
  xData.push_back(std::exchange(field, std::move(packed)));
}

void OdDbUndoLog::makeRoomForAppend() {
  if (open_.empty()) return;
  makeRoom(open_.back().changes);
  reserveToTakeBack(kMemoryPerRecord);
}

// Taking the append back erases the object, whatever its fields are by then, and redo only unerases it. So an
// object needs no snapshot in the transaction that made it, nor in those that this one becomes part of.
void OdDbUndoLog::recordAppend(OdDbObject& object) {
  object.appendStep_ = serial_;
  if (!open_.empty()) open_.back().changes.push_back({&object, Step::Change::kAppend, 0});
}

void OdDbUndoLog::saveFields(OdDbObject& object) {
  // A change outside all transactions is not undone, but what undo reads back over it must be whole.
  if (open_.empty()) return beforeChangeWithoutSnapshot(object);
  if (isNewIn(open_.back(), object) || readingBackUnrecorded_) return;
  if (object.snapshotStep_ == serial_) return;
  OdArray<SavedFields>& fields = open_.back().more().fields;
  if (fields.empty() || fields.back().serial != serial_) fields.push_back({.serial = serial_});
  SavedFields& saved = fields.back();
  const std::size_t offset = saved.filer.bytes().size();
  saved.entries.push_back({&object, offset});
  try {
    object.dwgOutFields(saved.filer);
  } catch (...) {
    // No snapshot rather than part of one.
    saved.entries.pop_back();
    saved.filer.truncate(offset);
    throw;
  }
  object.snapshotStep_ = serial_;
  // Read back into the object, which may have to grow for them.
  reserveToTakeBack(saved.filer.bytes().size() - offset + kMemoryPerRecord);
}

// In the order in which undo reads them back, each part is made whole from what undo would find.
void OdDbUndoLog::beforeChangeWithoutSnapshot(OdDbObject& object) {
  if (!object.fieldsKeptInPart_) return;
  OdDbDwgFiler present(OdDbDwgFiler::kUndoFiler);
  object.dwgOutFields(present);
  std::string found = present.takeBytes();
  for (std::size_t step = done_.size(); step-- > 0;) {
    if (!done_[step].records) continue;
    OdArray<SavedFields>& fields = done_[step].records->fields;
    for (std::size_t saved = fields.size(); saved-- > 0;) {
      OdArray<SavedFields::Entry>& entries = fields[saved].entries;
      const auto entry = std::find_if(entries.begin(), entries.end(),
                                      [&](const SavedFields::Entry& each) { return each.object == &object; });
      if (entry == entries.end()) continue;
      const std::size_t index = entry - entries.begin();
      std::string former = fields[saved].formerOf(index, found);
      if (entry->front + entry->back > 0) fields[saved].keepWhole(index, former);
      found = std::move(former);
    }
  }
  object.fieldsKeptInPart_ = false;
}

// Undo and redo save the fields that they read over, for the step that takes them back in turn.
std::size_t OdDbUndoLog::memoryToTakeBack(const Step& step) {
  std::size_t bytes = step.changes.size() * kMemoryPerRecord;
  if (!step.records) return bytes;
  const Step::Records& records = *step.records;
  for (const CompactBytes& xData : records.xData) bytes += xData.size();
  for (const Shift& shift : records.shifts) bytes += shift.objects.size() * (shift.size + kMemoryPerRecord);
  for (const SavedFields& saved : records.fields) {
    // The present fields and the former ones of each object besides.
    bytes += 3 * saved.wholeSize() + saved.entries.size() * kMemoryPerRecord;
  }
  return bytes + records.actions.size() * kMemoryPerAction + records.states.size() * kMemoryPerState;
}

std::size_t OdDbUndoLog::memoryForHandlers() const {
  return kMemoryForHandlers + database_.slots_.size() * kHandlerMemoryPerObject;
}

// What the step that is taken back records needs no reserve: no transaction takes it back.
void OdDbUndoLog::reserveToTakeBack(std::size_t bytes) {
  if (undoing_) return;
  openNeed_ += bytes;
  reserve_.holdAtLeast(memoryForHandlers() + openNeed_);
}

void OdDbUndoLog::Reserve::holdAtLeast(std::size_t bytes) {
  if (held_ >= bytes) return;
  const std::size_t size = (bytes - held_ + kReservePiece - 1) / kReservePiece * kReservePiece;
  makeRoom(pieces_);
  pieces_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
  held_ += size;
}

void OdDbUndoLog::Reserve::releaseDownTo(std::size_t bytes) noexcept {
  while (!pieces_.empty() && held_ >= bytes + pieces_.back().size) {
    held_ -= pieces_.back().size;
    pieces_.pop_back();
  }
}

void OdDbUndoLog::begin() {
  if (open_.empty() && !undoing_) {
    openNeed_ = 0;
    reserve_.holdAtLeast(memoryForHandlers());
  }
  makeRoom(open_, 2);
  if (open_.empty()) firstNewSlot_ = database_.slots_.size();
  open_.push_back({.revision = ++serial_});
}

OdDbUndoLog::Step OdDbUndoLog::end() noexcept {
  ++serial_;
  Step step = std::move(open_.back());
  open_.pop_back();
  return step;
}

// All that may take memory is done while the step is still open, so that a failure leaves it to the rollback.
void OdDbUndoLog::commit(bool keepUnchanged, OdString name) {
  if (open_.size() > 1) {
    Step& inner = open_.back();
    Step& outer = open_[open_.size() - 2];
    if (inner.records) {
      OdArray<SavedFields>& fields = inner.records->fields;
      for (SavedFields& saved : fields) {
        saved.dropFieldsOf([&](const OdDbObject& object) { return isNewIn(outer, object); });
      }
      std::erase_if(fields, [](const SavedFields& saved) { return saved.entries.empty(); });
    }
    outer.makeRoomFor(inner);
    Step step = end();
    return outer.absorb(step);
  }
  const bool changed = open_.back().changesDrawing();
  const bool kept = changed || keepUnchanged;
  if (kept) makeRoom(done_);
  Step step = end();
  reserve_.release();
  if (!kept) return;
  if (!changed) step.keepAsUnchanged(revision());
  if (step.records) SavedFields::keepDifferences(step.records->fields);
  step.name = std::move(name);
  step.shrinkToFit();
  done_.push_back(std::move(step));
  undone_.clear();
  OdDbSharedIdArray::compactOlderLists();
}

void OdDbUndoLog::rollBack() noexcept {
  const std::size_t firstNewSlot = firstNewSlot_;
  Step step = end();
  reserve_.release();
  takeBackAll(step);
  handlerError_ = nullptr;
  if (!open_.empty()) {
    // The outer transaction must still be able to be taken back, or fail at its next change.
    try {
      reserve_.holdAtLeast(memoryForHandlers() + openNeed_);
    } catch (const std::bad_alloc&) {
    }
    return;
  }
  // What the outermost transaction made goes at once, rather than with the drawing: no step holds it. Lacking
  // the memory for that, it stays, erased.
  try {
    database_.discardErasedFrom(firstNewSlot);
  } catch (const std::bad_alloc&) {
  }
}

void OdDbUndoLog::takeBackAll(Step& step) noexcept {
  const std::size_t depth = open_.size();
  try {
    takeBack(step);
  } catch (...) {
    while (open_.size() > depth) end();
  }
}

// All that it needs is held first, so that a step that cannot be taken back stays where it is.
const OdString* OdDbUndoLog::play(OdArray<Step>& from, OdArray<Step>& to) {
  if (from.empty()) return nullptr;
  Step& step = from.back();
  step.more();
  const std::size_t needed = memoryForHandlers() + memoryToTakeBack(step);
  // As much again to put it back, should it fail halfway all the same: in a piece of its own, which is let go
  // for taking the step back.
  reserve_.holdAtLeast(needed);
  reserve_.holdAtLeast(2 * needed);
  makeRoom(to);
  makeRoom(open_, 2);
  const std::size_t formerFields = step.records->fields.size();
  reserve_.releaseDownTo(needed);
  Step reversed;
  try {
    reversed = takeBack(step, true);
  } catch (...) {
    reserve_.release();
    Step partial = end();
    takeBackAll(partial);
    OdArray<SavedFields>& fields = step.records->fields;
    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(formerFields), fields.end());
    handlerError_ = nullptr;
    throw;
  }
  reserve_.release();
  reversed.revision = step.revision;
  reversed.name = std::move(step.name);
  from.pop_back();
  to.push_back(std::move(reversed));
  to.back().shrinkToFit();
  OdDbSharedIdArray::compactOlderLists();
  throwHandlerError();
  return &to.back().name;
}

OdDbUndoLog::Step OdDbUndoLog::takeBack(Step& step, bool tellReactors) {
  const ScopedValue undoing(undoing_, true);
  const OdDbLayerLockOverride unlocked(database_);
  begin();
  Step::Records& records = step.more();
  for (const Step::State& state : records.states) recordState(state.capture);
  OdArray<OdDbObjectPtr> opened;
  // Last to first, the changes that the step holds now: reversing one records another.
  const auto reverse = [&](const Step& changed, bool ofFields) {
    for (std::size_t index = changed.changes.size(); index-- > 0;) {
      const Step::Change change = changed.changes[index];
      if (change.ofField() == ofFields) changed.reverse(change, opened);
    }
  };
  reverse(step, false);

  // The earliest fields are set last. What the handlers just changed counts as the latest.
  reverse(open_.back(), true);
  reverse(step, true);
  if (const auto& handled = open_.back().records) {
    OdArray<SavedFields> beforeHandlers = handled->fields;
    moveOnto(records.fields, beforeHandlers);
  }
  // Redo needs the fields that are read over; a rollback, which keeps no record, does not.
  const bool forRedo = tellReactors;
  if (!records.fields.empty() && forRedo) {
    open_.back().more().fields.push_back(SavedFields::withRoomFor(records.fields, serial_));
  }
  {
    const ScopedValue unrecorded(readingBackUnrecorded_, !forRedo);
    std::for_each(records.fields.rbegin(), records.fields.rend(),
                  [&](SavedFields& saved) { saved.readBack(opened); });
  }
  for (OdDbObjectPtr& object : opened) object.reset();

  std::for_each(records.states.rbegin(), records.states.rend(),
                [](const Step::State& state) { state.restore(); });
  if (tellReactors) {
    database_.notify([this] {
      database_.reactors_.notify([this](OdDbDatabaseReactor& reactor) { reactor.stepTakenBack(database_); });
    });
  }
  return end();
}

void OdDbUndoLog::throwHandlerError() {
  if (handlerError_) std::rethrow_exception(std::exchange(handlerError_, nullptr));
}

OdDbTransaction::OdDbTransaction(OdDbDatabase& database) : log_(&database.undoLog()) { log_->begin(); }

OdDbTransaction::~OdDbTransaction() {
  if (log_) log_->rollBack();
}

void OdDbTransaction::commit(Unchanged unchanged, OdString name) {
  log_->throwHandlerError();
  log_->commit(unchanged == Unchanged::kKept, std::move(name));
  log_ = nullptr;
}
