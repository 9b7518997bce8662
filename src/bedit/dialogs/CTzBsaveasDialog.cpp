/*
 * Adds to the shared name dialog a check box for saving to a file and a question before an
 * existing block is redefined.
 */
#include "bedit/dialogs/CTzBsaveasDialog.h"

#include "bedit/BlockNames.h"

namespace {

constexpr int IDD_BSAVEAS = 4555;
constexpr int IDC_BLOCK_NAME = 4557;
constexpr int IDC_BLOCK_LIST = 4558;
constexpr int IDC_PREVIEW = 4560;
constexpr int IDC_DESCRIPTION = 4562;
constexpr int IDC_SAVE_TO_FILE = 4566;

}  // namespace

CTzBsaveasDialog::CTzBsaveasDialog()
    : BlockNameDialog({IDD_BSAVEAS, IDC_BLOCK_NAME, IDC_BLOCK_LIST, IDC_PREVIEW, IDC_DESCRIPTION}),
      saveToFile_(*this, IDC_SAVE_TO_FILE) {
  blockList_.onDoubleClick = [this] {
    // Goes through OnOK() rather than accept(), so that a double click is also asked about
    // redefining.
    if (blockList_.selectedItem()) OnOK();
  };
}

void CTzBsaveasDialog::OnInitDialog() {
  constexpr CTzResString kToolTip{4435, L"显示选定块定义的预览。如果显示闪电图标，则表示该块是动态块。"};
  BlockNameDialog::OnInitDialog();
  nameEdit_.setToolTip(kToolTip.load());
  blockList_.setToolTip(kToolTip.load());
}

bool CTzBsaveasDialog::confirm(const OdString& name) {
  // The question is asked only for a listed name. Any answer but Yes keeps the dialog open, since
  // OnOK() then accepts nothing.
  return !blockList_.findStringExact(name) || KyUiMessageBox(texts::kRedefineBlock.load(), MB_YESNO) == IDYES;
}
