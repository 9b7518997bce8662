// Objects kept by name, and the plain record of values that is often kept so.
#pragma once

#include <initializer_list>
#include <map>

#include "base/Text.h"
#include "kit/db/OdDbObject.h"

// Keys ignore case. An entry whose object is erased counts as absent.
class OdDbDictionary : public OdDbObject {
  KY_RX_CLASS(OdDbDictionary)

 public:
  // Null when absent.
  OdDbObjectId getAt(std::wstring_view key) const;
  OdArray<OdString> keys() const;

  // Becomes the owner of the object, adding it to the database if need be, and erases the one it replaces.
  OdDbObjectId setAt(const OdString& key, OdDbObject& object);
  // Gives up the object without erasing it, and answers its id.
  OdDbObjectId remove(std::wstring_view key);
  // Removes the entry and erases its object.
  void eraseAt(std::wstring_view key);

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;
  void appendOwnedIds(OdDbObjectIdArray& ids) const override;

 private:
  std::map<OdString, OdDbObjectId, LessIgnoreCase> entries_;
};

// What the keys lead to, from an object's extension dictionary through nested dictionaries; null when any
// of them is missing.
OdDbObjectId findExtensionEntry(const OdDbObject& object, std::initializer_list<std::wstring_view> keys);
// The dictionary at the end of such a path, open for write; those that are missing are made.
OdSmartPtr<OdDbDictionary> makeExtensionDictionary(OdDbObject& object,
                                                   std::initializer_list<std::wstring_view> keys = {});

class OdDbXrecord : public OdDbObject {
  KY_RX_CLASS(OdDbXrecord)

 public:
  const OdResBufList& items() const { return readField(items_); }
  void setItems(OdResBufList items) { writeField(items_, std::move(items)); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 private:
  OdResBufList items_;
};
