/*
 * Keeps the save formats in one table, kFormats, from which both the document manager's queries
 * and CTzSaveFormatMgr answer, so that an id listed by one is known to the other.
 */
#include "sdk/SaveFormats.h"

#include "sdk/Documents.h"

namespace {

struct SaveFormat {
  std::int32_t id;
  OdDb::SaveType fileType;
  const wchar_t* extension;
  const wchar_t* description;
};

constexpr SaveFormat kFormats[] = {
    {1, OdDb::kKyd, L".kyd", L"图形"},
    {2, OdDb::kDxf, L".dxf", L"DXF，仅几何图形"},
};

const SaveFormat& formatOf(std::int32_t id) {
  for (const SaveFormat& format : kFormats) {
    if (format.id == id) return format;
  }
  // An unlisted id ends here, so the callers get a valid entry or an exception and need no test
  // for null.
  throw OdError(eKeyNotFound);
}

}  // namespace

OdArray<std::int32_t> KyApDocManager::saveFormats() {
  OdArray<std::int32_t> ids;
  for (const SaveFormat& format : kFormats) ids.push_back(format.id);
  return ids;
}

OdString KyApDocManager::formatExtension(std::int32_t formatId) { return formatOf(formatId).extension; }

OdString KyApDocManager::formatDescription(std::int32_t formatId) { return formatOf(formatId).description; }

OdDb::SaveType CTzSaveFormatMgr::fileTypeOf(std::int32_t formatId) const {
  return formatOf(formatId).fileType;
}

const CTzSaveFormatMgr& kyapGetSaveFormatMgr() {
  static constexpr CTzSaveFormatMgr kManager;
  return kManager;
}
