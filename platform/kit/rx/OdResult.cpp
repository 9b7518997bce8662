#include "kit/rx/OdResult.h"

#include "base/Text.h"

const char* describe(OdResult code) {
  // clang-format off
  switch (code) {
    case eOk:                     return "no error";
    case eNotApplicable:          return "not applicable";
    case eInvalidInput:           return "invalid input";
    case eNullObjectPointer:      return "no object";
    case eNullObjectId:           return "null object id";
    case eUnknownObjectId:        return "unknown object id";
    case eAlreadyInDatabase:      return "the object is in a drawing already";
    case eDuplicateRecordName:    return "the name is taken";
    case eKeyNotFound:            return "no such name";
    case eInvalidExtents:         return "the object has no extents";
    case eSelfReference:          return "a block cannot contain itself";
    case eCyclicDependency:       return "cyclic dependency";
    case eTooManyObjects:         return "too many objects";
    case eNotOpenForRead:         return "the object is not open for read";
    case eNotOpenForWrite:        return "the object is not open for write";
    case eWasErased:              return "the object was erased";
    case eWrongDatabase:          return "the object belongs to another drawing";
    case eEndOfFile:              return "the data end too early";
    case eDamagedData:            return "the data are damaged";
    case eFileAccessError:        return "the file cannot be accessed";
    case eNotThatKindOfClass:     return "the object is of another class";
    case eOnLockedLayer:          return "the object is on a locked layer";
    case eNoDatabase:             return "the object is in no drawing";
    case eNoDocument:             return "the drawing has no document";
    case eClassNotRegistered:     return "the class is not registered";
    case eValueTooSmall:          return "the value is too small";
    case eValueOutOfRange:        return "the value is out of range";
    case eClassAlreadyRegistered: return "the class is registered already";
  }
  // clang-format on
  return "unknown error";
}

OdError::OdError(OdResult code, std::wstring_view detail)
    : code_(code), text_(detail.empty() ? describe(code) : toUtf8(detail)) {}

OdString OdError::description() const { return fromUtf8(text_); }
