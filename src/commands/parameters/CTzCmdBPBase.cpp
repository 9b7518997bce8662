#include "commands/parameters/CTzCmdBPBase.h"

#include "commands/states/BuildingStates.h"
#include "commands/states/ChoiceStates.h"
#include "commands/states/NumberStates.h"
#include "commands/states/PointStates.h"
#include "commands/states/TextStates.h"

namespace {

struct ValueSetPrompts {
  CTzResString list, increment, minimum, maximum, refusal;
};

constexpr ValueSetPrompts kDistancePrompts{{4255, L"输入距离值列表 (逗号分隔)"},
                                           {4256, L"输入距离增量"},
                                           {4257, L"输入最短距离"},
                                           {4258, L"输入最长距离"},
                                           {4277, L"需要数值。"}};
constexpr ValueSetPrompts kAnglePrompts{{4260, L"输入角度值列表 (逗号分隔)"},
                                        {4261, L"输入角度增量"},
                                        {4262, L"输入最小角度"},
                                        {4263, L"输入最大角度"},
                                        {4278, L"需要有效的数值角度或两点。"}};

CTzResString typePrompt(Quantity quantity) {
  switch (quantity) {
    case Quantity::kAngle:
      return {4259, L"输入角度值集合的类型 [无(N)/列表(L)/增量(I)] <无>"};
    case Quantity::kXDistance:
      return {4253, L"输入水平值集合的类型 [无(N)/列表(L)/增量(I)] <无>"};
    case Quantity::kYDistance:
      return {4254, L"输入垂直值集合的类型 [无(N)/列表(L)/增量(I)] <无>"};
    default:
      return {4252, L"输入距离值集合的类型 [无(N)/列表(L)/增量(I)] <无>"};
  }
}

}  // namespace

Getter<OdGePoint3d> CTzCmdBPBase::position() const {
  return [this] { return element().getPosition(); };
}

// clang-format off

void CTzCmdBPBase::addFirstPrompt(const CTzResString& prompt, KeywordBranches options, StateId next) {
  add<CTzCmdBStInputPoint>(kAskPosition, {
      .prompt = prompt,
      .message = texts::kNeedPointOrKeyword,
      .keywords = std::move(options),
      .set = [this](OdGePoint3d point) { element().setPosition(point); },
      .next = next,
  });
  add<CTzCmdBStInputName>(kAskName, {
      .prompt = {4239, L"输入参数名"},
      .get = [this] { return element().getName(); },
      .set = [this](const OdString& name) { element().setName(name); },
      .next = kAskPosition,
  });
}

void CTzCmdBPBase::addPropertyOptions(KyDbBlockPropParameterEntity& parameter, const PropertyOptions& options) {
  add<CTzCmdBStInputLabel>(kAskLabel, {
      .prompt = options.labelPrompt,
      .get = [&] { return parameter.getLabel(); },
      .set = [&](const OdString& label) { parameter.setLabel(label); },
      .next = options.afterLabel,
  });
  add<CTzCmdBStInputBool>(kAskChain, {
      .prompt = {4246, L"是否在另一个动作编辑参数时计算关联动作？"},
      .get = [&] { return parameter.isChainActions(); },
      .set = [&](bool chain) { parameter.setChainActions(chain); },
      .next = kAskPosition,
  });
  add<CTzCmdBStInputString>(kAskDescription, {
      .prompt = options.descriptionPrompt,
      .set = [&](const OdString& description) { parameter.setDescription(description); },
      .next = options.afterDescription,
  });
  add<CTzCmdBStInputBool>(kAskPalette, {
      .prompt = {4250, L"是否要在“特性”选项板中显示特性？"},
      .get = [&] { return parameter.isShowProperties(); },
      .set = [&](bool show) { parameter.setShowProperties(show); },
      .next = kAskPosition,
  });
}

void CTzCmdBPBase::addValueSets(KyDbBlockPropParameterEntity& parameter) {
  const OdArray<Quantity> quantities = parameter.quantities();
  const Quantity first = quantities.front(), last = quantities.back();
  addValueSet(parameter.valueSet(first), first, kAskValueSet, first == last ? kAskPosition : kAskSecondValueSet);
  if (first != last) addValueSet(parameter.valueSet(last), last, kAskSecondValueSet, kAskPosition);
  add<CTzCmdBStApplyRanges>(kApplyRanges, {.parameter = parameter, .ranges = typedRanges_, .next = kAppend});
}

void CTzCmdBPBase::addValueSet(const ValueSetHandle& set, Quantity quantity, StateId first, StateId next) {
  const ValueSetPrompts& prompts = set.isAngle() ? kAnglePrompts : kDistancePrompts;
  const auto state = [first](ValueSetState step) { return static_cast<StateId>(first + step); };
  const auto addNumber = [&](ValueSetState step, const ValSetSetup& setup) {
    set.isAngle() ? add<CTzCmdBStInputVSAngle>(state(step), setup) : add<CTzCmdBStInputVSDis>(state(step), setup);
  };
  add<CTzCmdBStInputKeyword>(state(kType), {
      .prompt = typePrompt(quantity),
      .choices = {{{46098, L"None"}, ValSetType::kNone, next},
                  {{46099, L"List"}, ValSetType::kList, state(kList)},
                  {{46100, L"Increment"}, ValSetType::kIncrement, state(kIncrement)}},
      .set = [set](ValSetType type) { set.setType(type); },
  });
  add<CTzCmdBStInputDoubleList>(state(kList), {
      .prompt = prompts.list,
      .inDegrees = set.isAngle(),
      .set = [set](OdArray<double> values) { set.setList(std::move(values)); },
      .next = next,
  });
  addNumber(kIncrement, {
      .prompt = prompts.increment,
      .message = prompts.refusal,
      .set = [set](double increment) { set.setIncr(increment); },
      .next = state(kMinimum),
  });
  addNumber(kMinimum, {
      .prompt = prompts.minimum,
      .message = prompts.refusal,
      .set = [this, quantity](double minimum) { typedRanges_[quantity] = {minimum}; },
      .next = state(kMaximum),
  });
  addNumber(kMaximum, {
      .prompt = prompts.maximum,
      .message = prompts.refusal,
      .mayBeEmpty = set.isAngle(),
      .set = [this, quantity](double maximum) { typedRanges_[quantity].maximum = maximum; },
      .next = next,
  });
}

void CTzCmdBPBase::addLabelPosition(Setter<OdGePoint3d> set, StateId next) {
  add<CTzCmdBStInputPointDrag>(kAskLabelPosition, {
      .prompt = kLabelPositionPrompt,
      .set = std::move(set),
      .onEnter = next,
      .next = next,
  });
}

void CTzCmdBPBase::addGripsAndAction(KyDbBlockGripParameterEntity& parameter, const ParameterRequest& request) {
  add<CTzCmdBStInputGrip>(kAppend, {
      .parameter = parameter,
      .ask = request.askGripCount,
      .defaultCount = request.gripCount,
      .next = kCreateAction,
  });
  add<CTzCmdBStCreateAction>(kCreateAction, {
      .parameter = parameter,
      .kind = request.action,
      .gripCount = request.gripCount.value_or(0),
      .next = kEnd,
  });
  add<CTzCmdBStEnd>(kEnd, {});
}

// clang-format on
