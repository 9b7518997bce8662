// The kit's result codes, and the exception that carries one.
#pragma once

#include <exception>

#include "base/Types.h"

// The numbers are an interface: they appear in messages and in automation errors.
enum OdResult : std::int32_t {
  eOk = 0,
  eNotApplicable = 3,
  eInvalidInput = 5,
  eNullObjectPointer = 20,
  eNullObjectId = 21,
  eUnknownObjectId = 22,
  eAlreadyInDatabase = 30,
  eDuplicateRecordName = 31,
  eKeyNotFound = 32,
  eInvalidExtents = 33,
  eSelfReference = 34,
  eCyclicDependency = 35,
  eTooManyObjects = 36,
  eNotOpenForRead = 40,
  eNotOpenForWrite = 41,
  eWasErased = 42,
  eWrongDatabase = 43,
  eEndOfFile = 50,
  eDamagedData = 51,
  eFileAccessError = 52,
  eNotThatKindOfClass = 63,
  eOnLockedLayer = 95,
  eNoDatabase = 122,
  eNoDocument = 219,
  eClassNotRegistered = 254,
  eValueTooSmall = 281,
  eValueOutOfRange = 283,
  eClassAlreadyRegistered = 312,
};

// A short English phrase.
const char* describe(OdResult code);

class OdError : public std::exception {
 public:
  // `detail`, when given, takes the place of the code's own phrase.
  explicit OdError(OdResult code, std::wstring_view detail = {});

  OdResult code() const { return code_; }
  OdString description() const;
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  OdResult code_;
  std::string text_;
};

inline void throwIfFailed(OdResult code) {
  if (code != eOk) throw OdError(code);
}
