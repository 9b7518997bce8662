// System variables by name: those of the application and the header variables of the working drawing.
#pragma once

#include "kit/db/HeaderVariables.h"
#include "kit/db/OdResBuf.h"
#include "sdk/Input.h"

// RTNORM, or RTERROR for an unknown name.
int kyedGetVar(std::wstring_view name, OdResBuf& value);
// RTERROR also for a read-only variable or a value that it cannot take. The editor reactors are told.
int kyedSetVar(std::wstring_view name, const OdResBuf& value);
// Also writes the variables that users may only read, such as BLOCKEDITOR.
int kyedSetVarEx(std::wstring_view name, const OdResBuf& value);
// Whether the variable belongs to the working drawing, which saves it and undoes its changes: its header
// variables and VIEWSIZE. The application's own settings do not, nor does an unknown name.
bool kyedIsDrawingVariable(std::wstring_view name);

// What kyedSetVar takes for a variable, to tell a user why a value was refused.
struct SysVarForm {
  // The type of `form.initial`, and the range of a number.
  HeaderVariable form;
  bool readOnly = false;
};
// Nothing for an unknown name.
std::optional<SysVarForm> kyedSysVarForm(std::wstring_view name);

// Nothing when the variable is unknown or not a T (std::int16_t, double, OdString or OdGePoint3d).
template <class T>
std::optional<T> readSysVar(std::wstring_view name) {
  OdResBuf value;
  const T* typed = kyedGetVar(name, value) == RTNORM ? value.getIf<T>() : nullptr;
  return typed ? std::optional(*typed) : std::nullopt;
}
