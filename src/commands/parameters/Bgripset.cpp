// BGRIPSET: changes the number of a parameter's grips, or puts them back on its points.
#include "base/Text.h"
#include "bedit/Guards.h"
#include "commands/AuthoringCommands.h"
#include "commands/CommandTexts.h"
#include "commands/ObjectPicks.h"
#include "common/Prompts.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"
#include "sdk/Input.h"

namespace {

constexpr CTzResString kGripsNotChanged{0, L"\n无法修改参数的夹点。"};

struct GripParameter {
  OdDbObjectId id;
  int maximum = 0;
};

struct GripQuestion {
  CTzResString prompt;
  CTzResString keywords;
};

GripQuestion gripQuestion(int gripLimit) {
  switch (gripLimit) {
    case 4:
      return {{4302, L"\n输入参数的夹点对象数，或者重置位置 [0/1/2/4/重新定位(R)]: "},
              {46030, L"0 1 2 4 Reposition _ 0 1 2 4 Reposition"}};
    case 2:
      return {{4301, L"\n输入参数的夹点对象数，或者重置位置 [0/1/2/重新定位(R)]: "},
              {46031, L"0 1 2 Reposition _ 0 1 2 Reposition"}};
    default:
      return {{4300, L"\n输入参数的夹点对象数，或者重置位置 [0/1/重新定位(R)]: "},
              {46032, L"0 1 Reposition _ 0 1 Reposition"}};
  }
}

// None for what is no parameter with grips, and for an alignment, which cannot do without its one.
std::optional<int> getGripParameterMaximum(OdDbObjectId id) {
  const auto parameter = id.openObject<KyDbBlockGripParameterEntity>();
  if (!parameter || parameter->kind() == ParameterKind::kAlignment) return std::nullopt;
  return parameter->getGripLimit();
}

std::optional<GripParameter> takeParameter(OdDbObjectId picked) {
  const OdDbObjectId id = getParameterOfGrip(picked);
  const std::optional<int> maximum = getGripParameterMaximum(id);
  return maximum ? std::optional(GripParameter{id, *maximum}) : std::nullopt;
}

std::optional<GripParameter> pickFirstGripParameter() { return takeParameter(takePickFirstObject()); }

std::optional<GripParameter> selectGripParameter() {
  std::optional<GripParameter> parameter;
  pickObject(texts::kSelectParameter, [&](OdDbObjectId picked) {
    parameter = takeParameter(picked);
    if (!parameter) kyedPrompt(texts::kNotAParameter.load());
    return parameter.has_value();
  });
  return parameter;
}

// The keyword that the user chose: a number, or "Reposition".
std::optional<OdString> chooseGripCount(const GripQuestion& question) {
  for (;;) {
    auto answer = askKeyword(question.prompt.load(), question.keywords);
    if (!answer || !answer->empty()) return answer;
  }
}

void setGripCount(const KyDbBlockGripParameterEntity& parameter, int count) {
  if (parameter.getGripCount() == count) return;
  const auto edited = openForEdit<KyDbBlockGripParameterEntity>(parameter.objectId(), kGripsNotChanged);
  if (edited && !edited->setGripNumber(count)) kyedPrompt(kGripsNotChanged.load());
}

void repositionGrips(const KyDbBlockGripParameterEntity& parameter) {
  OdResult failure = eOk;
  for (const OdDbObjectId gripId : liveIds(parameter.getGripObjectIds())) {
    OdSmartPtr<KyDbBlockGripEntity> grip;
    if (const OdResult opened = gripId.open(grip, OdDb::kForWrite); opened == eOk) {
      grip->setOffset(OdGePoint3d::kOrigin);
    } else {
      failure = opened;
    }
  }
  reportFailedEdit(failure, kGripsNotChanged);
}

void commitGripSet(OdDbObjectId parameterId, const OdString& choice) {
  const auto parameter = parameterId.openObject<KyDbBlockGripParameterEntity>();
  if (!parameter) return kyedPrompt(kGripsNotChanged.load());
  if (const auto count = parseInteger(choice)) {
    setGripCount(*parameter, static_cast<int>(*count));
  } else {
    repositionGrips(*parameter);
  }
}

}  // namespace

void cmdBgripset() {
  if (!checkInBlockEditor(L"BGRIPSET")) return;
  std::optional<GripParameter> parameter = pickFirstGripParameter();
  if (!parameter) parameter = selectGripParameter();
  if (!parameter) return;
  if (const auto choice = chooseGripCount(gripQuestion(parameter->maximum))) {
    commitGripSet(parameter->id, *choice);
  }
}
