#include "commands/actions/ActionKinds.h"

#include <algorithm>

#include "base/Text.h"
#include "common/CTzResString.h"
#include "sdk/Input.h"

namespace {

constexpr CTzResString kAskKind{4314, L"\n输入动作类型 "};
constexpr CTzResString kAllLabels{4315,
                                  L"[阵列(A)/查寻(L)/翻转(F)/移动(M)/旋转(R)/缩放(S)/拉伸(T)/极轴拉伸(P)]: "};
constexpr const wchar_t* kAllKeywords =
    L"Array Lookup Flip Move Rotate Scale sTretch Polar _ Array Lookup Flip Move Rotate Scale sTretch Polar";

constexpr CTzResString kNeedsPoints{4305, L"\n选择无效。动作需要点、线性、极轴或 XY 参数。"};
constexpr CTzResString kNeedsDistance{4306, L"\n选择无效。动作需要线性、极轴或 XY 参数。"};
constexpr CTzResString kNeedsPolar{4307, L"\n选择无效。动作需要极轴参数。"};
constexpr CTzResString kNeedsRotation{4308, L"\n选择无效。动作需要旋转参数。"};
constexpr CTzResString kNeedsFlip{4309, L"\n选择无效。动作需要翻转参数。"};
constexpr CTzResString kNeedsLookup{4310, L"\n选择无效。动作需要查寻参数。"};

struct ActionKindText {
  ActionKind kind;
  CTzResString label;
  CTzResString keyword;  // the built-in text is the global keyword
  CTzResString unsuitableParameter;
};

// clang-format off
constexpr ActionKindText kKindTexts[] = {
    {ActionKind::kMove,         {4319, L"移动(M)"},     {46113, L"Move"},    kNeedsPoints},
    {ActionKind::kScale,        {4321, L"缩放(S)"},     {46115, L"Scale"},   kNeedsDistance},
    {ActionKind::kStretch,      {4322, L"拉伸(T)"},     {46116, L"sTretch"}, kNeedsPoints},
    {ActionKind::kPolarStretch, {4323, L"极轴拉伸(P)"}, {46117, L"Polar"},   kNeedsPolar},
    {ActionKind::kRotate,       {4320, L"旋转(R)"},     {46114, L"Rotate"},  kNeedsRotation},
    {ActionKind::kFlip,         {4318, L"翻转(F)"},     {46112, L"Flip"},    kNeedsFlip},
    {ActionKind::kArray,        {4316, L"阵列(A)"},     {46110, L"Array"},   kNeedsDistance},
    {ActionKind::kLookup,       {4317, L"查寻(L)"},     {46111, L"Lookup"},  kNeedsLookup},
};
// clang-format on

const ActionKindText& getActionKindText(ActionKind kind) {
  return *std::find_if(std::begin(kKindTexts), std::end(kKindTexts),
                       [&](const ActionKindText& text) { return text.kind == kind; });
}

ActionKind askKind(const OdString& labels, const OdString& keywords) {
  OdString answer;
  if (kyedInitGet(RSG_NONULL, keywords) != RTNORM ||
      kyedGetKword(kAskKind.load() + labels, answer) != RTNORM) {
    return ActionKind::kNone;
  }
  for (const ActionKindText& text : kKindTexts) {
    if (equalsIgnoreCase(answer, text.keyword.defaultText)) return text.kind;
  }
  return ActionKind::kNone;
}

}  // namespace

ActionKind chooseActionKind(const OdArray<ActionKind>& kinds) {
  if (kinds.size() == 1) return kinds.front();
  OdArray<OdString> labels, localKeywords, globalKeywords;
  for (const ActionKind kind : kinds) {
    const ActionKindText& text = getActionKindText(kind);
    labels.push_back(text.label.load());
    localKeywords.push_back(text.keyword.loadKeyword());
    globalKeywords.push_back(text.keyword.defaultText);
  }
  return askKind(L"[" + join(labels, L"/") + L"]: ",
                 join(localKeywords, L" ") + L" _ " + join(globalKeywords, L" "));
}

ActionKind chooseActionKind() { return askKind(kAllLabels.load(), kAllKeywords); }

void reportUnsuitableParameter(ActionKind kind) {
  kyedPrompt(getActionKindText(kind).unsuitableParameter.load());
}
