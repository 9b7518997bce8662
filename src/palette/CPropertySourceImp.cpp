/*
 * Checks the object that the palette passes, lets the derived source make the rows, and writes the
 * output only after that has succeeded.
 */
#include "palette/CPropertySourceImp.h"

#include "automation/AutomationServer.h"
#include "sdk/automation/AutomationObjects.h"

// The pointer is kept, not the text, so the name must outlive the source, as a literal does.
CPropertySourceImp::CPropertySourceImp(const wchar_t* name) : CComObject(&comModule()), name_(name) {}

HRESULT CPropertySourceImp::GetProperties(IUnknown* object, VARIANT* properties) {
  if (!object || !properties) return E_POINTER;
  if (!queryInterface<IKyvoObject>(object)) return E_NOINTERFACE;
  const OdDbObjectId id = objectIdOf(object);
  if (!id.isValid()) return E_FAIL;

  Properties made;
  if (const HRESULT result = makeProperties(*object, id, made); FAILED(result)) return result;
  // No rows give an empty variant, not an array of length zero.
  return answer(properties, made.empty() ? VARIANT() : SAFEARRAY::ofObjects(made));
}
