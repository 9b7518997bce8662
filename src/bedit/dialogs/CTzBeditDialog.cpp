/*
 * Adds to the shared name dialog an entry for the current drawing, which stands for model space,
 * and a default block selected at the start. The entry's text is held in a member because it is
 * both inserted in the list and compared with what the user types or picks. OK goes through the
 * checks of the base class, while a double click accepts the listed entry directly.
 */
#include "bedit/dialogs/CTzBeditDialog.h"

#include "base/Text.h"
#include "bedit/BlockNames.h"
#include "kit/db/OdDbBlockTableRecord.h"

namespace {

constexpr int IDD_BEDIT = 4000;
constexpr int IDC_BLOCK_NAME = 4002;
constexpr int IDC_BLOCK_LIST = 4003;
constexpr int IDC_PREVIEW_FRAME = 4004;
constexpr int IDC_PREVIEW = 4005;
constexpr int IDC_DESCRIPTION_FRAME = 4006;
constexpr int IDC_DESCRIPTION = 4007;
constexpr int IDC_OK = 4008;
constexpr int IDC_CANCEL = 4009;
constexpr int IDC_HELP = 4010;

constexpr std::pair<int, CTzResString> kToolTips[] = {
    {IDC_BLOCK_NAME,
     {4444,
      L"指定要在块编辑器中编辑或创建的块的名称。如果选择<当前图形>，当前图形将在块编辑器中打开。"
      L"在图形中添加动态元素后，可以保存图形并将其作为动态块参照插入到另一个图形中。"}},
    {IDC_BLOCK_LIST,
     {4445,
      L"显示保存在当前图形中的块定义的列表。"
      L"从该列表中选择某个块定义后，其名称将显示在 \"名称\" 框中。"}},
    {IDC_DESCRIPTION, {4446, L"Displays the description of the selected block definition."}},
};

}  // namespace

CTzBeditDialog::CTzBeditDialog(OdString defaultName)
    : BlockNameDialog({IDD_BEDIT, IDC_BLOCK_NAME, IDC_BLOCK_LIST, IDC_PREVIEW, IDC_DESCRIPTION}),
      currentDrawingText_(texts::kCurrentDrawing.load()),
      defaultName_(std::move(defaultName)) {
  SetDialogName(L"BeditDialog");
  // A listed block is opened whatever its name holds.
  blockList_.onDoubleClick = [this] {
    if (const auto selected = blockList_.selectedItem()) accept(blockList_.label(*selected));
  };
}

void CTzBeditDialog::OnInitDialog() {
  // The base class comes first, since it replaces the whole content of the list and would drop the
  // entry inserted next. The default is looked up after that insertion, so it may be the current
  // drawing too.
  BlockNameDialog::OnInitDialog();
  blockList_.insertString(0, currentDrawingText_);
  selectDefaultBlock();
  setLayoutRules();
  for (const auto& [id, text] : kToolTips) control(id).setToolTip(text.load());
}

void CTzBeditDialog::setLayoutRules() {
  constexpr int kFully = LayoutRule::kFully;
  // These four move right by the full growth in width, which the name box and the list take up. In
  // height the description grows and the preview stays as it is.
  for (const int id : {IDC_PREVIEW_FRAME, IDC_PREVIEW, IDC_DESCRIPTION_FRAME, IDC_DESCRIPTION}) {
    MoveControlX(id, kFully);
  }
  for (const int id : {IDC_DESCRIPTION_FRAME, IDC_DESCRIPTION}) StretchControlY(id, kFully);
  for (const int id : {IDC_OK, IDC_CANCEL, IDC_HELP}) MoveControlXY(id, kFully, kFully);
  StretchControlX(IDC_BLOCK_NAME, kFully);
  StretchControlXY(IDC_BLOCK_LIST, kFully, kFully);
}

OdString CTzBeditDialog::blockNamed(const OdString& entry) const {
  // Case is ignored, so the text may also be typed. As the result differs from the entry, OnOK()
  // does not test the entry as a block name.
  return equalsIgnoreCase(entry, currentDrawingText_) ? OdString(kModelSpaceName) : entry;
}

void CTzBeditDialog::selectDefaultBlock() {
  const auto listed = blockList_.findStringExact(defaultName_);
  // A default that is not listed, such as the name of a block yet to be created, leaves the list
  // without a selection made here.
  if (!listed) return;
  blockList_.select(*listed);
  // Brings the name box, description and preview in line with the selected default.
  onBlockSelChange();
}
