// The undo history of a database, and the transactions that make its steps.
//
// A step is taken back in three phases. First its structural changes (appends, erasures, ownership, header
// variables) are reversed, last to first, and the reactors are told of each. Then every object that the step
// or one of those handlers changed gets its earlier fields back into the same instance: its extended data
// from records of their own, the rest from snapshots. All are closed together, which fires `modified`. Then
// state outside the database is restored. So what was recorded has the last word over what handlers do
// meanwhile. Last, undo and redo, but not a rollback, tell the database reactors that the step is back, so
// that what depends on the drawing and on outside state alike, such as a look that follows a setting, can be
// brought in line with both. All of this is recorded in turn, and that record is the step that redo takes
// back.
#pragma once

#include <exception>
#include <functional>

#include "kit/db/OdDbObject.h"

class OdDbUndoLog {
 public:
  using Action = std::function<void()>;
  // Copies some state and answers the action that puts it back.
  using StateCapture = std::function<Action()>;

  explicit OdDbUndoLog(OdDbDatabase& database);
  ~OdDbUndoLog();

  // The name of the step that was taken back or brought back, which its transaction gave it; null when there
  // is no such step. Neither may be called inside a transaction that has changed something.
  const OdString* undo();
  const OdString* redo();
  // True during undo, redo and rollback.
  bool isUndoing() const { return undoing_; }
  // Equal values mean that the drawing stands where it stood: a step that changed nothing in it has the
  // value of the one before.
  std::uint32_t revision() const;

  // Lets state that lives outside the database follow the current step; call it before changing that state.
  void recordState(StateCapture capture);
  // Records a structural change by the action that reverses it. That action must record itself likewise.
  void recordChange(Action reverse);

 private:
  friend class OdDbDatabase;
  friend class OdDbObject;
  friend class OdDbTransaction;
  struct SavedFields;
  struct Shift;
  struct Step;

  void begin();
  Step end() noexcept;
  void commit(bool keepUnchanged, OdString name);
  void rollBack() noexcept;
  // Whether the step, or one that became part of it, appended the object.
  static bool isNewIn(const Step& step, const OdDbObject& object);
  void saveFields(OdDbObject& object);
  // Before a change of fields that the snapshots file, which takes none, as one outside all transactions:
  // undo makes some former fields from the present ones, and needs them whole from then on.
  void beforeChangeWithoutSnapshot(OdDbObject& object);
  void recordAppend(OdDbObject& object);
  void recordErase(OdDbObject& object, bool erasing);
  // Extended data, which the snapshots of the fields leave out: sets the field and records what it held.
  void replaceXData(OdDbObject& object, CompactBytes& field, CompactBytes packed);
  // Room for the record of an append, which then takes no memory.
  void makeRoomForAppend();
  const OdString* play(OdArray<Step>& from, OdArray<Step>& to);
  Step takeBack(Step& step, bool tellReactors = false);
  // Takes back what a transaction did; lacking memory it does what it can, and throws nothing.
  void takeBackAll(Step& step) noexcept;
  void throwHandlerError();
  // What taking the step back may allocate, the reverse step that it records included.
  static std::size_t memoryToTakeBack(const Step& step);
  // The memory that the reactors and state restorers may take during any step taken back.
  std::size_t memoryForHandlers() const;
  // Holds so much more memory for the open step to be taken back with.
  void reserveToTakeBack(std::size_t bytes);

  OdDbDatabase& database_;
  OdArray<Step> open_;  // outermost first
  OdArray<Step> done_;
  OdArray<Step> undone_;
  // Moves on whenever a transaction begins or ends; an object saves its fields once for each value.
  std::uint32_t serial_ = 0;
  // The first slot of the database that the outermost transaction may fill.
  std::size_t firstNewSlot_ = 0;
  bool undoing_ = false;
  // While a rollback reads fields back: nothing takes it back, so no snapshot is due.
  bool readingBackUnrecorded_ = false;
  std::exception_ptr handlerError_;

  // Memory held while a transaction is open, and let go just before it is taken back, so that taking a
  // command back never lacks memory: the transaction that cannot get it fails before it changes anything.
  class Reserve {
   public:
    // Throws std::bad_alloc when the system has not so much.
    void holdAtLeast(std::size_t bytes);
    void releaseDownTo(std::size_t bytes) noexcept;
    void release() noexcept { releaseDownTo(0); }

   private:
    struct Piece {
      std::unique_ptr<char[]> memory;
      std::size_t size;
    };
    // Most commands take the whole reserve in one piece.
    OdArray<Piece> pieces_;
    std::size_t held_ = 0;
  };
  Reserve reserve_;
  // What the open outermost transaction may need to be taken back.
  std::size_t openNeed_ = 0;
};

// Changes that stand or fall together: they are rolled back unless committed. The outermost transaction is
// one undo step, if it changed anything or is kept as a step anyway; a change outside all transactions cannot
// be undone. Rolled back, the outermost lets go of the objects that it made, which no step holds.
class [[nodiscard]] OdDbTransaction {
 public:
  // What becomes of an outermost transaction that has changed nothing in the drawing. Kept, it is a step that
  // undo and redo take back as any other, and that puts back only the state recorded outside the drawing.
  enum class Unchanged { kDropped, kKept };

  explicit OdDbTransaction(OdDbDatabase& database);
  OdDbTransaction(const OdDbTransaction&) = delete;
  OdDbTransaction& operator=(const OdDbTransaction&) = delete;
  ~OdDbTransaction();

  // An exception cannot leave a reactor; the first that tried is thrown here instead of committing. The name,
  // such as that of the command, goes with the step that an outermost transaction makes, and undo and redo
  // answer it.
  void commit(Unchanged unchanged = Unchanged::kDropped, OdString name = {});

 private:
  OdDbUndoLog* log_;
};
