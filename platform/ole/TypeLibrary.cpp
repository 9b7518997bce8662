/*
 * Keeps the registered type libraries in one map and answers late-bound calls from their
 * descriptions. Lookups by class search the libraries' class lists, while lookups by member climb
 * from an interface to its bases. IDispatchImpl ties this to a live object: a name becomes an id,
 * and Invoke finds the operation for that id, converts the arguments and runs the bound call.
 */
#include "ole/TypeLibrary.h"

#include <map>

#include "base/Text.h"
#include "ole/ErrorInfo.h"

namespace {

struct Registration {
  const TypeLibrary* library;
  HMODULE server;
};

// Holds bare pointers to the libraries, keyed by library id.
std::map<GUID, Registration> registrations;

// Searches in the order of the library ids, so if two libraries declare the class, the lower id
// wins. The pointer is good until that library is unregistered.
const Registration* registrationOf(const CLSID& classId) {
  for (const auto& [id, registration] : registrations) {
    if (registration.library->findClass(classId)) return &registration;
  }
  return nullptr;
}

template <class Matches>
const MemberInfo* findMemberIn(const InterfaceInfo* info, Matches matches) {
  // Starts at the most derived interface, so its own member hides one of the same id or name in a
  // base.
  for (; info; info = info->base) {
    if (const auto* found = findIf(info->members, matches)) return found;
  }
  return nullptr;
}

VARIANT asOneValue(OdArray<VARIANT> outputs) {
  if (outputs.empty()) return {};
  if (outputs.size() == 1) return std::move(outputs.front());
  return SAFEARRAY(VT_VARIANT, std::move(outputs));
}

}  // namespace

const MemberOperation* MemberInfo::operation(DispatchKind kind) const {
  return findBy(operations, &MemberOperation::kind, kind);
}

// A null base stands for IDispatch, so the end of the chain accepts that id as well.
bool InterfaceInfo::isOrExtends(const IID& iid) const {
  return iid == id || (base ? base->isOrExtends(iid) : iid == IDispatch::kIid);
}

const MemberInfo* InterfaceInfo::findMember(DISPID memberId) const {
  return findMemberIn(this, [&](const MemberInfo& member) { return member.id == memberId; });
}

const MemberInfo* InterfaceInfo::findMember(std::wstring_view memberName) const {
  return findMemberIn(this,
                      [&](const MemberInfo& member) { return equalsIgnoreCase(member.name, memberName); });
}

const ClassInfo* TypeLibrary::findClass(const CLSID& classId) const {
  return findBy(classes, &ClassInfo::id, classId);
}

void RegisterTypeLibForUser(const TypeLibrary& library, HMODULE server) {
  // Registering the same id again replaces the earlier library and server.
  registrations[library.id] = {&library, server};
}

void UnRegisterTypeLibForUser(const GUID& libraryId) { registrations.erase(libraryId); }

const TypeLibrary* LoadRegTypeLib(const GUID& libraryId, int majorVersion, int minorVersion) {
  const auto found = registrations.find(libraryId);
  if (found == registrations.end()) return nullptr;
  const TypeLibrary* library = found->second.library;
  // With 1.2 registered, a request for 1.0 succeeds, but 1.3 and 2.0 get null.
  return library->majorVersion == majorVersion && library->minorVersion >= minorVersion ? library : nullptr;
}

HMODULE serverOfClass(const CLSID& classId) {
  const Registration* registration = registrationOf(classId);
  return registration ? registration->server : nullptr;
}

OdString ProgIDFromCLSID(const CLSID& classId) {
  const Registration* registration = registrationOf(classId);
  if (!registration) return {};
  // findClass cannot give null here, because registrationOf chose this library by the same lookup.
  return registration->library->name + L'.' + registration->library->findClass(classId)->name;
}

HRESULT IDispatchImpl::GetIDsOfNames(std::wstring_view name, DISPID* id) {
  const MemberInfo* member = GetTypeInfo().findMember(name);
  // An unknown name still writes DISPID_UNKNOWN, and a null `id` is reported as E_POINTER ahead of
  // the unknown name.
  const HRESULT result = answer(id, member ? member->id : DISPID_UNKNOWN);
  return member || FAILED(result) ? result : DISP_E_UNKNOWNNAME;
}

HRESULT IDispatchImpl::Invoke(DISPID id, DispatchKind kind, const OdArray<VARIANT>& arguments,
                              VARIANT* result) {
  // What an earlier call left must not pass for the description of this one's failure.
  GetErrorInfo();

  const MemberInfo* member = GetTypeInfo().findMember(id);
  const MemberOperation* operation = member ? member->operation(kind) : nullptr;
  if (!operation || !operation->call) return DISP_E_MEMBERNOTFOUND;
  // The bound call steps through the inputs without checking their number, so the count must match
  // exactly.
  if (arguments.size() != operation->inputs.size()) return DISP_E_BADPARAMCOUNT;

  OdArray<VARIANT> inputs(arguments.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // The bound call also dereferences each input as its described type, so the conversion must
    // succeed for all of them before the member runs.
    const HRESULT changed = VariantChangeType(inputs[i], arguments[i], operation->inputs[i]);
    if (FAILED(changed)) return changed;
  }
  OdArray<VARIANT> outputs;
  const HRESULT called = operation->call(*this, inputs, outputs);
  // S_FALSE delivers its outputs too; after a failure `result` stays as it was.
  if (SUCCEEDED(called) && result) *result = asOneValue(std::move(outputs));
  return called;
}
