// BPARAMETER.
#include <utility>

#include "bedit/CTzBeditData.h"
#include "bedit/Guards.h"
#include "commands/AuthoringCommands.h"
#include "commands/parameters/ParameterChains.h"
#include "common/CTzResString.h"
#include "common/Prompts.h"

namespace {

constexpr CTzResString kKindKeywords{
    46020,
    L"Alignment Base pOint Linear Polar Xy Rotation Flip Visibility looKup _ "
    L"Alignment Base pOint Linear Polar Xy Rotation Flip Visibility looKup"};
constexpr CTzResString kAskKind{
    4227,
    L"\n输入参数类型 [对齐(A)/基点(B)/点(O)/线性(L)/极轴(P)/XY(X)/旋转(R)/翻转(F)/可见性(V)/查寻(K)]: "};
constexpr CTzResString kInvalidKeyword{4408, L"\n无效的选项关键字。"};
constexpr CTzResString kHasVisibilityParameter{4228, L"** 块定义中已存在可见性参数。 **"};
constexpr CTzResString kHasBasePointParameter{4229, L"** 块定义中已经存在基点参数。 **"};

constexpr std::pair<const wchar_t*, ParameterKind> kKinds[] = {
    {L"alignment", ParameterKind::kAlignment},   {L"base", ParameterKind::kBasePoint},
    {L"point", ParameterKind::kPoint},           {L"linear", ParameterKind::kLinear},
    {L"polar", ParameterKind::kPolar},           {L"xy", ParameterKind::kXY},
    {L"rotation", ParameterKind::kRotation},     {L"flip", ParameterKind::kFlip},
    {L"visibility", ParameterKind::kVisibility}, {L"lookup", ParameterKind::kLookup},
};

ParameterKind kindOfKeyword(const OdString& answer) {
  for (const auto& [keyword, kind] : kKinds) {
    if (equalsIgnoreCase(answer, keyword)) return kind;
  }
  return ParameterKind::kNone;
}

// kNone when the user cancels.
ParameterKind askParameterKind() {
  while (const auto answer = askKeyword(kAskKind.load(), kKindKeywords)) {
    if (!answer->empty()) return kindOfKeyword(*answer);
    kyedPrompt(kInvalidKeyword.load());
  }
  return ParameterKind::kNone;
}

void runParameterCommand(const CTzBeditData& editor, const PaletteToolPreset& preset) {
  const ParameterKind kind =
      preset.parameterKind != ParameterKind::kNone ? preset.parameterKind : askParameterKind();
  if (kind == ParameterKind::kVisibility && editor.visibilityParamId.isLive()) {
    kyutPrintf(L"\n%s", kHasVisibilityParameter.load());
  } else if (kind == ParameterKind::kBasePoint && editor.basePointParamId.isLive()) {
    kyutPrintf(L"\n%s", kHasBasePointParameter.load());
  } else if (const auto command = makeParameterCommand(kind, preset)) {
    command->run();
  }
}

}  // namespace

void cmdBparameter() {
  CTzBeditData* editor = checkInBlockEditor(L"BPARAMETER") ? getBeditData() : nullptr;
  if (!editor) return;
  promptPaletteTool(editor->toolPreset);
  runParameterCommand(*editor, std::exchange(editor->toolPreset, {}));
}
