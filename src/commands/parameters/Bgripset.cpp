// BGRIPSET: changes the number of a parameter's grips, or puts them back on its points.
#include "base/Text.h"
#include "bedit/Guards.h"
#include "commands/AuthoringCommands.h"
#include "commands/CommandTexts.h"
#include "commands/ObjectPicks.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"
#include "sdk/Input.h"

namespace {

using ParameterPtr = OdSmartPtr<KyDbBlockGripParameterEntity>;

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

// An alignment parameter cannot do without its one grip.
ParameterPtr openGripParameter(OdDbObjectId picked) {
  const ParameterPtr parameter = resolveGrip(picked).openObject<KyDbBlockGripParameterEntity>();
  return parameter && parameter->kind() != ParameterKind::kAlignment ? parameter : nullptr;
}

// The keyword that the user chose: a number, or "Reposition".
std::optional<OdString> chooseGripCount(const GripQuestion& question) {
  for (;;) {
    kyedInitGet(0, question.keywords.loadKeyword());
    OdString answer;
    const int result = kyedGetKword(question.prompt.load(), answer);
    if (result == RTNORM) return answer;
    if (result != RTNONE) return std::nullopt;
  }
}

void setGripCount(const KyDbBlockGripParameterEntity& parameter, int count) {
  if (parameter.getGripCount() == count) return;
  if (const auto edited = openForEdit<KyDbBlockGripParameterEntity>(parameter.objectId())) {
    edited->setGripNumber(count);
  }
}

void repositionGrips(const KyDbBlockGripParameterEntity& parameter) {
  for (const OdDbObjectId gripId : liveIds(parameter.getGripObjectIds())) {
    if (const auto grip = openForEdit<KyDbBlockGripEntity>(gripId)) grip->setOffset(OdGePoint3d::kOrigin);
  }
}

}  // namespace

void cmdBgripset() {
  if (!checkInBlockEditor(L"BGRIPSET")) return;
  const ParameterPtr parameter =
      selectElement(texts::kSelectParameter, texts::kNotAParameter, openGripParameter);
  if (!parameter) return;
  const std::optional<OdString> choice = chooseGripCount(gripQuestion(parameter->getGripLimit()));
  if (!choice) return;
  if (const auto count = parseInteger(*choice)) {
    setGripCount(*parameter, static_cast<int>(*count));
  } else {
    repositionGrips(*parameter);
  }
}
