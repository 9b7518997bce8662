#include "ui/CKyUiNavDialog.h"

#include <unistd.h>

#include "base/Format.h"
#include "base/Text.h"

namespace {

constexpr int IDD_FILE = 100;
constexpr int IDC_FILE_NAME = 102;
constexpr int IDC_FILE_TYPE = 104;

bool mayWrite(const OdString& path) {
  if (access(toSystemText(path).c_str(), F_OK) != 0) return true;
  return KyUiMessageBox(formatText(L"%s 已存在。\n是否替换？", path),
                        MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

}  // namespace

CKyUiNavDialog::CKyUiNavDialog(OdString caption, CNavFilterArray filters, OdString initialName)
    : CKyUiDialog(IDD_FILE, library.get()),
      title_(std::move(caption)),
      filters_(std::move(filters)),
      path_(std::move(initialName)),
      nameEdit_(*this, IDC_FILE_NAME),
      typeList_(*this, IDC_FILE_TYPE) {}

void CKyUiNavDialog::OnInitDialog() {
  setCaption(title_);
  nameEdit_.setText(path_);
  OdArray<OdString> types;
  for (const CNavFilter& filter : filters_) {
    types.push_back(formatText(L"%s (%s)", filter.description, filter.pattern));
  }
  typeList_.setStrings(std::move(types));
  typeList_.select(0);
}

void CKyUiNavDialog::OnOK() {
  path_ = trimmed(nameEdit_.text());
  if (path_.empty()) {
    KyUiMessageBox(L"请输入文件名。");
    return;
  }
  filterIndex_ = typeList_.selectedItem().value_or(0);
  for (int i = 0; i < countOf(filters_); ++i) {
    if (endsWithIgnoreCase(path_, extensionOf(i))) filterIndex_ = i;
  }
  if (!endsWithIgnoreCase(path_, extensionOf(filterIndex_))) path_ += extensionOf(filterIndex_);
  if (mayWrite(path_)) EndDialog(IDOK);
}
