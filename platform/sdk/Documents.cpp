#include "sdk/Documents.h"

#include <algorithm>

#include "kit/db/OdDbHostAppServices.h"
#include "sdk/CTzSystem.h"
#include "sdk/Editor.h"
#include "sdk/SdkState.h"
#include "sdk/View.h"

// The flags choose among the layers of a screen; a picture has only the order of adding.
void KyApDocumentView::addTransientDrawable(const OdGiDrawable& drawable, int /*flags*/) {
  if (!contains(transients_, &drawable)) transients_.push_back(&drawable);
}

void KyApDocumentView::removeTransientDrawable(const OdGiDrawable& drawable) {
  std::erase(transients_, &drawable);
}

void KyApDocumentView::redraw() const { kyedUpdateDisplay(); }

KyApDocument::KyApDocument(std::unique_ptr<OdDbDatabase> database) : database_(std::move(database)) {
  database_->addReactor(this);
}

KyApDocument::~KyApDocument() { database_->removeReactor(this); }

void KyApDocument::setPickfirstSelection(SelectionSet selection) {
  if (selection.empty() && pickfirst_.empty()) return;
  pickfirst_ = std::move(selection);
  odedEditor().firePickfirstModified();
}

OdString KyApDocument::activeCommandName() const {
  return this == currentDocument() ? sdkState().commandName : OdString();
}

void KyApDocument::headerSysVarChanged(OdDbDatabase&, const OdString& name) {
  if (this == currentDocument()) odedEditor().fireSysVarChanged(toUpper(name));
}

KyApDocument* KyApDocManager::documentOf(const OdDbDatabase* database) const {
  for (const auto& document : documents_) {
    if (&document->database() == database) return document.get();
  }
  return nullptr;
}

KyApDocument& KyApDocManager::openDocument(std::unique_ptr<OdDbDatabase> database) {
  KyApDocument& document = *documents_.emplace_back(std::make_unique<KyApDocument>(std::move(database)));
  makeCurrent(&document);
  return document;
}

void KyApDocManager::closeDocument(KyApDocument& document) {
  reactors_.notify([&](KyApDocManagerReactor& reactor) { reactor.documentToBeDestroyed(document); });
  const auto place = std::ranges::find(documents_, &document, &std::unique_ptr<KyApDocument>::get);
  const std::unique_ptr<KyApDocument> closing = std::move(*place);
  documents_.erase(place);
  if (current_ == &document) makeCurrent(documents_.empty() ? nullptr : documents_.back().get());
}

void KyApDocManager::makeCurrent(KyApDocument* document) {
  current_ = document;
  oddbHostApplicationServices().setWorkingDatabase(document ? &document->database() : nullptr);
  if (!document) return;
  reactors_.notify([&](KyApDocManagerReactor& reactor) { reactor.documentBecameCurrent(*document); });
}

KyApDocManager* kyDocManagerPtr() { return &CTzSystem::instance().docManager(); }
