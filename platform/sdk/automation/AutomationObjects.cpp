#include "sdk/automation/AutomationObjects.h"

#include <unordered_map>

#include "kit/db/OdDbEntity.h"
#include "ole/ComServer.h"
#include "sdk/Documents.h"
#include "sdk/automation/IKyvoDispatchImpl.h"

namespace {

template <class Interface, InterfaceInfo KyvoTypeLibrary::*kInfo>
class HostObject : public CComObject, public IDispatchImpl, public virtual Interface {
 public:
  const InterfaceInfo& GetTypeInfo() const override { return kyvoTypeLibrary().*kInfo; }

 private:
  bool implements(const IID& iid) const override { return GetTypeInfo().isOrExtends(iid); }
};

// A drawing is remembered by one of its ids, which is safe when it has been closed.
class DatabaseObject final : public HostObject<IKyvoDatabase, &KyvoTypeLibrary::database> {
 public:
  explicit DatabaseObject(OdDbObjectId anchor) : anchor_(anchor) {}

  HRESULT HandleToObject(const BSTR& handle, ComPtr<IDispatch>* object) override {
    if (!anchor_.isValid()) return RaiseArxException(IKyvoDatabase::kIid, eNoDatabase);
    return KyAxGetIUnknownOfObject(object, KyAxIdOfHandle(*anchor_.database(), handle),
                                   kyedGetIDispatch().get());
  }

 private:
  OdDbObjectId anchor_;
};

class DocumentObject final : public HostObject<IKyvoDocument, &KyvoTypeLibrary::document> {
 public:
  explicit DocumentObject(ComPtr<IKyvoDatabase> database) : database_(std::move(database)) {}

  HRESULT get_Database(ComPtr<IKyvoDatabase>* database) override { return answer(database, database_); }

 private:
  ComPtr<IKyvoDatabase> database_;
};

class ApplicationObject final : public HostObject<IKyvoApplication, &KyvoTypeLibrary::application> {
 public:
  HRESULT get_ActiveDocument(ComPtr<IDispatch>* document) override {
    if (!currentDocument()) return RaiseArxException(IKyvoApplication::kIid, eNoDocument);
    return answer(document, KyAxGetOleLinkManager().GetDocIDispatch(currentDocument()->database()));
  }
};

class LinkManager final : public KyAxOleLinkManager, private OdDbObjectReactor {
 public:
  ComPtr<IDispatch> GetDocIDispatch(const OdDbDatabase& database) const override {
    if (!kyDocManagerPtr()->documentOf(&database)) return nullptr;
    return makeComObject<DocumentObject>(KyAxGetDatabase(database));
  }

  IKyvoBaseObject* GetIUnknown(OdDbObjectId id) const override {
    const auto found = links_.find(id);
    return found == links_.end() ? nullptr : found->second;
  }

  void link(OdDbObjectId id, IKyvoBaseObject& wrapper) {
    links_[id] = &wrapper;
    if (const auto object = id.openObject(OdDb::kForRead, OdDb::kWithErased)) object->addReactor(this);
  }

  void unlink(OdDbObjectId id) {
    links_.erase(id);
    if (const auto object = id.openObject(OdDb::kForRead, OdDb::kWithErased)) object->removeReactor(this);
  }

 private:
  void modified(OdDbObject& object) override {
    if (IKyvoBaseObject* wrapper = GetIUnknown(object.objectId())) wrapper->OnModified();
  }

  std::unordered_map<OdDbObjectId, IKyvoBaseObject*> links_;
};

LinkManager linkManager;

HRESULT createWrapper(const OdDbObject& object, ComPtr<IUnknown>* wrapper) {
  if (CLSID classId; object.getClassID(classId) == eOk) {
    return CoCreateInstance(classId, nullptr, IUnknown::kIid, wrapper);
  }
  const KyvoTypeLibrary& library = kyvoTypeLibrary();
  if (OdDbEntity::cast(&object)) {
    return answer(wrapper, makeComObject<IKyvoEntityDispatchImpl>(library.plainEntity));
  }
  return answer(wrapper, makeComObject<IKyvoObjectDispatchImpl>(library.plainObject));
}

}  // namespace

ComPtr<IDispatch> kyedGetIDispatch() {
  static const ComPtr<IDispatch> application = makeComObject<ApplicationObject>();
  return application;
}

ComPtr<IKyvoDatabase> KyAxGetDatabase(const OdDbDatabase& database) {
  return makeComObject<DatabaseObject>(database.getBlockTableId());
}

const KyAxOleLinkManager& KyAxGetOleLinkManager() { return linkManager; }

void KyAxSafeSetIUnknow(OdDbObjectId id, IKyvoBaseObject* object) {
  object ? linkManager.link(id, *object) : linkManager.unlink(id);
}

HRESULT KyAxGetIUnknownOfObject(ComPtr<IDispatch>* object, OdDbObjectId id, IDispatch* application) {
  if (IKyvoBaseObject* linked = linkManager.GetIUnknown(id)) {
    return answer(object, queryInterface<IDispatch>(linked));
  }

  OdDbObjectPtr opened;
  if (const OdResult status = id.open(opened, OdDb::kForRead); status != eOk) {
    return RaiseArxException(IKyvoObject::kIid, status);
  }
  ComPtr<IUnknown> wrapper;
  if (const HRESULT result = createWrapper(*opened, &wrapper); FAILED(result)) return result;
  const auto base = wrapper.as<IKyvoBaseObject>();
  if (!base) return E_NOINTERFACE;

  if (const auto client = wrapper.as<IRetrieveApplication>()) client->SetApplicationObject(application);
  if (const HRESULT result = base->SetObjectId(id); FAILED(result)) return result;
  KyAxSafeSetIUnknow(id, base.get());
  return answer(object, wrapper.as<IDispatch>());
}

ComPtr<IDispatch> automationObjectOf(OdDbObjectId id) {
  ComPtr<IDispatch> object;
  KyAxGetIUnknownOfObject(&object, id, kyedGetIDispatch().get());
  return object;
}

VARIANT automationObjectsOf(const OdDbObjectIdArray& ids) {
  if (ids.empty()) return {};
  OdArray<ComPtr<IUnknown>> objects;
  objects.reserve(ids.size());
  for (const OdDbObjectId id : ids) objects.emplace_back(automationObjectOf(id));
  return SAFEARRAY::ofObjects(objects);
}

OdDbObjectId objectIdOf(IUnknown* object) {
  std::int64_t number = 0;
  if (const auto drawingObject = queryInterface<IKyvoObject>(object)) drawingObject->get_ObjectID(&number);
  return OdDbObjectId().setFromOldId(number);
}
