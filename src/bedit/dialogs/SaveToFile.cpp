/*
 * Asks for a path and a format and writes the block editor's content there as a drawing. The
 * formats come from the host, less those not offered for a block, and serve both as the dialog's
 * filters and to find the file type afterwards.
 */
#include "bedit/dialogs/SaveToFile.h"

#include "base/Format.h"
#include "bedit/BlockEditor.h"
#include "bedit/CTzBeditData.h"
#include "common/CTzResString.h"
#include "sdk/Documents.h"
#include "sdk/SaveFormats.h"
#include "ui/CKyUiNavDialog.h"

namespace {

// A host that has them lists these formats, which are not offered for a block, one after the other.
constexpr int kFirstUnofferedFormat = 7;
constexpr int kUnofferedFormats = 3;

}  // namespace

void removeSaveFormatAt(OdArray<std::int32_t>& formatIds) {
  // Erasing moves later entries down, so three calls at index 7 remove the entries 7, 8 and 9 of
  // the original list. A list of seven or fewer is left alone.
  if (isIndexOf(formatIds, kFirstUnofferedFormat)) formatIds.erase(formatIds.begin() + kFirstUnofferedFormat);
}

void saveDrawingToFile(CTzBeditData& data, const OdString& proposedName) {
  constexpr CTzResString kCaption{44360, L"浏览图形文件"};
  OdArray<std::int32_t> formatIds = KyApDocManager::saveFormats();
  for (int i = 0; i < kUnofferedFormats; ++i) removeSaveFormatAt(formatIds);
  CNavFilterArray filters;
  for (const std::int32_t id : formatIds) {
    filters.push_back(
        {formatText(L"*%s", KyApDocManager::formatExtension(id)), KyApDocManager::formatDescription(id)});
  }

  CKyUiNavDialog dialog(kCaption.load(), std::move(filters), proposedName);
  if (dialog.DoModal() != IDOK) return;
  // Filters and formatIds have the same order, so the filter's index also finds the format.
  // Removing formats must therefore come before the filters are built.
  const OdDb::SaveType type = kyapGetSaveFormatMgr().fileTypeOf(formatIds[dialog.filterIndex()]);
  // The file is written inside the callback, while the editor's content takes the place of the
  // drawing.
  withEditorContentAsTheDrawing(data, [&] { data.database().writeFile(dialog.path(), type); });
}
