/*
 * Turns answers typed at the console into selections. kyedSSGet() runs a Selector, which either
 * takes the document's pick-first selection or asks until Enter, a cancel or, with ":S", the first
 * usable answer; what it finds goes through add(), which filters and drops repeats. kyedEntSel()
 * asks for one object, with the flags and keywords prepared beforehand. Details of how a pick
 * ended are left in the SDK state's errorNumber.
 */
#include "sdk/Selection.h"

#include <algorithm>
#include <utility>

#include "sdk/Documents.h"
#include "sdk/Picks.h"
#include "sdk/Question.h"
#include "sdk/SdkState.h"
#include "sdk/View.h"

namespace {

int withErrno(int errorNumber, int result) {
  sdkState().errorNumber = static_cast<std::int16_t>(errorNumber);
  return result;
}

bool passesFilter(OdDbObjectId id, const OdResBufList& filter) {
  // An empty filter passes everything; otherwise one matching item is enough, and items of another
  // kind match nothing.
  return filter.empty() || std::ranges::any_of(filter, [&](const OdResBuf& item) {
           const OdString* dxfName = item.getIf<OdString>();
           return item.restype == RTDXF0 && dxfName &&
                  equalsIgnoreCase(*dxfName, id.objectClass()->dxfName());
         });
}

// One run of kyedSSGet.
class Selector {
 public:
  // Takes the callback out of the state, so that it serves this run only, even if the mode "I"
  // never calls it. The mode and the options are only referred to, and must outlive the Selector.
  Selector(std::wstring_view mode, const SelectionOptions& options)
      : mode_(mode), options_(options), onKeyword_(std::exchange(sdkState().selectionKeywordCallback, {})) {}

  int select(SelectionSet& selection) {
    const int result = mode_ == L"I" ? takePickfirst() : askUser();
    // After a cancel or an error the caller's selection is emptied, even if something had been
    // picked.
    selection = result == RTNORM ? std::move(selected_) : SelectionSet();
    return result;
  }

 private:
  enum Method { kAll, kWindow, kCrossing };

  bool has(std::wstring_view option) const { return mode_.find(option) != mode_.npos; }
  int outcome() const { return selected_.empty() ? RTERROR : RTNORM; }

  int takePickfirst() {
    if (const KyApDocument* document = currentDocument()) add(document->pickfirstSelection());
    return outcome();
  }

  int askUser() {
    // The question below is not made by prepared(), so what an earlier kyedInitGet() has set is
    // dropped here and cannot reach a later question.
    kyedInitGet(0);
    const std::wstring_view prompt = has(L":$") ? options_.addPrompt.c_str() : L"\nSelect objects: ";
    Question question(prompt, 0, has(L":K") ? options_.keywords : L"");
    while (true) {
      OdString answer;
      const int result = question.askText(answer);
      // Enter succeeds if anything is selected: after one good pick it gives RTNORM, with ERRNO at
      // 52.
      if (result == RTNONE) return withErrno(kErrnoEnter, outcome());
      if (result == RTCAN || (result == RTNORM && !addAnswer(answer))) return RTCAN;
      if (result == RTKWORD && onKeyword_) add(onKeyword_(question.keyword()));
      if (!has(L":S")) continue;
      // A keyword ends a single pick with RTNORM even if it added nothing; any other answer must
      // have selected something.
      const bool missed = result == RTNORM && selected_.empty();
      return missed ? withErrno(kErrnoSelectionMissed, RTERROR) : withErrno(kErrnoNone, RTNORM);
    }
  }

  // False for a cancel.
  bool addAnswer(const OdString& answer) {
    // The places in methods_ are the values of Method, so both must keep the same order: "w" finds
    // place 1, which is kWindow.
    switch (methods_.find(answer)) {
      case kAll:
        add(allObjects());
        return true;
      case kWindow:
        return addWindow(WindowKind::kEnclosing);
      case kCrossing:
        return addWindow(WindowKind::kCrossing);
      default:
        // A miss is no cancel, and pick() has already reported it.
        add({picker_.pick(answer)});
        return true;
    }
  }

  bool addWindow(WindowKind kind) {
    OdGePoint3d corner, opposite;
    if (Question(L"\nFirst corner: ", RSG_NONULL).askPoint(corner) != RTNORM) return false;
    if (Question(L"\nOpposite corner: ", RSG_NONULL).askPoint(opposite) != RTNORM) return false;
    add(objectsInWindow(kydbUcs2Wcs(corner), kydbUcs2Wcs(opposite), kind));
    return true;
  }

  void add(const SelectionSet& ids) {
    const bool skipLocked = has(L":L");
    int locked = 0;
    for (const OdDbObjectId id : ids) {
      // Ids that are not live are dropped before the filter asks for their class.
      if (!id.isLive() || !passesFilter(id, options_.filter)) continue;
      if (skipLocked && isOnLockedLayer(id)) {
        ++locked;
      } else if (members_.insert(id).second) {
        // members_ finds the repeats, while selected_ keeps the order of picking.
        selected_.push_back(id);
      }
    }
    if (locked > 0) kyutPrintf(L"\n%d on a locked layer.", locked);
  }

  const std::wstring_view mode_;
  const SelectionOptions& options_;
  const SelectionKeywordCallback onKeyword_;
  const KeywordList methods_{L"All Window Crossing"};
  Picker picker_;
  SelectionSet selected_;
  OdDbObjectIdSet members_;
};

}  // namespace

int kyedEntSel(std::wstring_view prompt, OdDbObjectId& picked) {
  OdString answer;
  const int result = Question::prepared(prompt).askText(answer);
  if (result == RTNONE) return withErrno(kErrnoEnter, RTERROR);
  // A keyword or a cancel goes back as it is, and leaves ERRNO and `picked` alone.
  if (result != RTNORM) return result;
  // Each call makes a new Picker, since one remembers the drawing as it first saw it.
  const OdDbObjectId id = Picker().pick(answer);
  if (id.isNull()) return withErrno(kErrnoPickMissed, RTERROR);
  picked = id;
  return withErrno(kErrnoNone, RTNORM);
}

int kyedSSGet(std::wstring_view mode, SelectionSet& selection, const SelectionOptions& options) {
  if (mode.starts_with(L'_')) mode.remove_prefix(1);
  return Selector(mode, options).select(selection);
}

void kyedSSSetKwordCallbackPtr(SelectionKeywordCallback callback) {
  sdkState().selectionKeywordCallback = std::move(callback);
}

int kyedSSSetFirst(const SelectionSet& selection) {
  KyApDocument* const document = currentDocument();
  if (!document) return RTERROR;
  document->setPickfirstSelection(selection);
  return RTNORM;
}

int kyedSSGetFirst(SelectionSet& selection) {
  const KyApDocument* document = currentDocument();
  if (!document) return RTERROR;
  selection = document->pickfirstSelection();
  return RTNORM;
}

// Objects may have been erased since the command started, so the list is filtered again at each
// call.
SelectionSet kyedGetCurrentSelectionSet() { return liveIds(sdkState().selectionAtCommandStart); }
