// Open drawings as the user has them: each with its view, its selection and the data that modules keep on it.
#pragma once

#include <any>
#include <map>
#include <memory>

#include "kit/db/OdDbDatabase.h"
#include "kit/gi/OdGiDrawable.h"
#include "sdk/Selection.h"

// Objects that live as long as a document, by key.
class KyApDataStore {
 public:
  // Null when there is no T under the key.
  template <class T>
  T* getData(std::wstring_view key) const {
    const auto found = entries_.find(key);
    const auto* held = found == entries_.end() ? nullptr : std::any_cast<std::shared_ptr<T>>(&found->second);
    return held ? held->get() : nullptr;
  }
  template <class T>
  void setData(std::wstring_view key, std::shared_ptr<T> data) {
    entries_.insert_or_assign(OdString(key), std::move(data));
  }
  void clearData(std::wstring_view key) { entries_.erase(OdString(key)); }

 private:
  std::map<OdString, std::any, std::less<>> entries_;
};

// What is shown of a document besides its drawing.
class KyApDocumentView {
 public:
  // The drawable is not owned, and is drawn over the drawing until it is removed.
  void addTransientDrawable(const OdGiDrawable& drawable, int flags);
  void removeTransientDrawable(const OdGiDrawable& drawable);
  const OdArray<const OdGiDrawable*>& transientDrawables() const { return transients_; }

  // After a change of the transient drawables, and of the drawing.
  void redraw() const;
  void refresh() const { redraw(); }

 private:
  OdArray<const OdGiDrawable*> transients_;
};

class KyApDocument : private OdDbDatabaseReactor {
 public:
  explicit KyApDocument(std::unique_ptr<OdDbDatabase> database);
  ~KyApDocument() override;

  OdDbDatabase& database() const { return *database_; }
  KyApDataStore& dataStore() { return dataStore_; }
  KyApDocumentView& documentView() { return view_; }
  SelectionSet pickfirstSelection() const { return liveIds(pickfirst_); }
  // Tells the editor reactors, unless there was none and is none.
  void setPickfirstSelection(SelectionSet selection);
  // The global name of the running command; empty when there is none.
  OdString activeCommandName() const;

 private:
  void headerSysVarChanged(OdDbDatabase& database, const OdString& name) override;

  std::unique_ptr<OdDbDatabase> database_;
  KyApDocumentView view_;
  SelectionSet pickfirst_;
  KyApDataStore dataStore_;  // last, so that what it holds can use the rest as it goes
};

class KyApDocManagerReactor {
 public:
  virtual ~KyApDocManagerReactor() = default;

  virtual void documentToBeDestroyed(KyApDocument& /*document*/) {}
  virtual void documentBecameCurrent(KyApDocument& /*document*/) {}
};

class KyApDocManager {
 public:
  // Null when no document is open.
  KyApDocument* currentDocument() const { return current_; }
  KyApDocument* documentOf(const OdDbDatabase* database) const;

  // The new document becomes current, and its drawing the working database.
  KyApDocument& openDocument(std::unique_ptr<OdDbDatabase> database);
  void closeDocument(KyApDocument& document);

  // The formats that a drawing can be written in (SaveFormats.h). An extension has its dot.
  static OdArray<std::int32_t> saveFormats();
  static OdString formatExtension(std::int32_t formatId);
  static OdString formatDescription(std::int32_t formatId);

  void addReactor(KyApDocManagerReactor* reactor) { reactors_.add(reactor); }
  void removeReactor(KyApDocManagerReactor* reactor) { reactors_.remove(reactor); }

 private:
  void makeCurrent(KyApDocument* document);

  OdArray<std::unique_ptr<KyApDocument>> documents_;
  KyApDocument* current_ = nullptr;
  ObserverList<KyApDocManagerReactor> reactors_;
};

// The application's document manager; never null.
KyApDocManager* kyDocManagerPtr();

// Null when no document is open.
inline KyApDocument* currentDocument() { return kyDocManagerPtr()->currentDocument(); }
