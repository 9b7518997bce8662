// Type libraries: descriptions of interfaces and classes, which also drive late binding.
// MemberBinding.h makes the description of a member from the member itself.
#pragma once

#include <functional>

#include "base/Library.h"
#include "ole/Variant.h"

// A plain type under a name that tells what it means: a kind of number, or an enumeration.
struct TypeAlias {
  struct Enumerator {
    OdString name;
    LONG value;
  };

  OdString name;
  GUID id;
  VARTYPE type = VT_I4;
  // Of an enumeration: the name that it is declared under, and its members.
  OdString enumerationName;
  OdArray<Enumerator> enumerators;
};

// One way to use a member: as a method, or to get or put a property.
struct MemberOperation {
  // The inputs have the types described, and the outputs are appended.
  using Call =
      std::function<HRESULT(IDispatch& object, const OdArray<VARIANT>& inputs, OdArray<VARIANT>& outputs)>;

  DispatchKind kind;
  OdArray<VARTYPE> inputs;
  OdArray<VARTYPE> outputs;
  // Empty in an interface that is only declared.
  Call call;
};

struct MemberInfo {
  DISPID id;
  OdString name;
  OdArray<MemberOperation> operations;
  // Of a property's value; null for a plain type.
  const TypeAlias* alias = nullptr;

  // Null when the member cannot be used so.
  const MemberOperation* operation(DispatchKind kind) const;
};

struct InterfaceInfo {
  OdString name;
  IID id;
  OdString helpString;
  // Null for an interface that extends only IDispatch.
  const InterfaceInfo* base = nullptr;
  // Its own, in their order.
  OdArray<MemberInfo> members;

  // These three take in the bases.
  bool isOrExtends(const IID& iid) const;
  const MemberInfo* findMember(DISPID memberId) const;
  const MemberInfo* findMember(std::wstring_view memberName) const;
};

struct ClassInfo {
  OdString name;
  CLSID id;
  const InterfaceInfo* defaultInterface = nullptr;
  // The interface through which it tells of events.
  IID sourceInterface;
  bool creatable = false;
  OdString helpString;
};

struct TypeLibrary {
  OdString name;
  GUID id;
  int majorVersion = 1;
  int minorVersion = 0;
  std::uint32_t locale = 0;
  OdString helpString;
  OdArray<const TypeAlias*> aliases;
  OdArray<ClassInfo> classes;

  const ClassInfo* findClass(const CLSID& classId) const;
};

// Makes a library known, with the code library that serves its classes. It is not copied, and must be
// unregistered before it goes.
void RegisterTypeLibForUser(const TypeLibrary& library, HMODULE server);
void UnRegisterTypeLibForUser(const GUID& libraryId);
// Null unless that major version is registered with at least that minor one.
const TypeLibrary* LoadRegTypeLib(const GUID& libraryId, int majorVersion, int minorVersion);
// Null, and empty, for a class that no registered library declares.
HMODULE serverOfClass(const CLSID& classId);
OdString ProgIDFromCLSID(const CLSID& classId);

// Late binding for an object that can tell its interface.
class IDispatchImpl : public virtual IDispatch {
 public:
  HRESULT GetIDsOfNames(std::wstring_view name, DISPID* id) final;
  HRESULT Invoke(DISPID id, DispatchKind kind, const OdArray<VARIANT>& arguments, VARIANT* result) final;
};
