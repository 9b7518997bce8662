#include "commands/parameters/ParameterChains.h"

#include "commands/parameters/CTzCmdBPBase.h"
#include "commands/states/BuildingStates.h"
#include "commands/states/ChoiceStates.h"
#include "commands/states/NumberDragStates.h"
#include "commands/states/PointStates.h"
#include "commands/states/TextStates.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"
#include "sdk/SystemVariables.h"

namespace {

constexpr CTzResString kBasePrompt{4237, L"指定基点或 [名称(N)/标签(L)/链(C)/说明(D)/选项板(P)/值集(V)]"};
constexpr CTzResString kEndPrompt{4238, L"指定端点"};

// clang-format off

class CTzCmdBPPoint : public CTzCmdBPBase {
 public:
  explicit CTzCmdBPPoint(ParameterRequest request) {
    auto& point = createElement<KyDbBlockPointParameterEntity>();
    addFirstPrompt({4235, L"指定参数位置或 [名称(N)/标签(L)/链(C)/说明(D)/选项板(P)]"},
                   {kNameOption, kLabelOption, kChainOption, kDescriptionOption, kPaletteOption},
                   kAskLabelPosition);
    addPropertyOptions(point, {});
    add<CTzCmdBStInputPointDrag>(kAskLabelPosition, {
        .prompt = kLabelPositionPrompt,
        .message = kInvalidPoint,
        .from = position(),
        .set = [&](OdGePoint3d label) { point.setLabelPosition(label); },
        .next = kAppend,
    });
    request.gripCount = 1;
    addGripsAndAction(point, request);
  }
};

class CTzCmdBPPasePoint : public CTzCmdBPBase {
 public:
  CTzCmdBPPasePoint() {
    auto& base = createElement<KyDbBlockBasepointParameterEntity>();
    add<CTzCmdBStInputPoint>(kAskPosition, {
        .prompt = {4233, L"指定参数位置"},
        .message = kInvalidPoint,
        .set = [&](OdGePoint3d point) { base.setPosition(point); },
        .check = position(),
        .next = kAppend,
    });
    add<CTzCmdBStAttach>(kAppend, {.next = kEnd});
    add<CTzCmdBStEnd>(kEnd, {});
  }
};

template <class Parameter>
class CTzCmdBPLVBase : public CTzCmdBPBase {
 public:
  explicit CTzCmdBPLVBase(const ParameterRequest& request) {
    auto& parameter = createElement<Parameter>();
    addFirstPrompt({4234, L"指定参数位置或 [名称(N)/标签(L)/说明(D)/选项板(P)]"},
                   {kNameOption, kLabelOption, kDescriptionOption, kPaletteOption},
                   kAppend);
    addPropertyOptions(parameter, {});
    addGripsAndAction(parameter, request);
  }
};

using CTzCmdBPLookup = CTzCmdBPLVBase<KyDbBlockLookupParameterEntity>;
using CTzCmdBPVisibility = CTzCmdBPLVBase<KyDbBlockVisibilityParameterEntity>;

class CTzCmdBPAlignment : public CTzCmdBPBase {
 public:
  CTzCmdBPAlignment() {
    using Type = KyDbBlockAlignmentParameterEntity::AlignmentType;
    constexpr CTzResString kAlignmentType{4436, L"对齐类型"};
    constexpr CTzResString kPerpendicular{4281, L"垂直"};
    constexpr CTzResString kTangent{4282, L"相切"};

    auto& alignment = createElement<KyDbBlockAlignmentParameterEntity>();
    const CTzResString typeName = alignment.getAlignmentType() == Type::kPerpendicular ? kPerpendicular : kTangent;
    addFirstPrompt({4268, L"指定对齐的基点或 [名称(N)]"}, {kNameOption}, kShowAlignmentType);
    add<CTzCmdBStPrompt>(kShowAlignmentType, {
        .text = formatText(L"\n%s = %s", kAlignmentType.load(), typeName.load()),
        .next = kAskEnd,
    });
    add<CTzCmdBStInputPointDrag>(kAskEnd, {
        .prompt = {4269, L"指定对齐方向或对齐类型 [类型(T)] <类型>"},
        .keywords = {{{46101, L"Type"}, kAskAlignmentType}},
        .from = position(),
        .set = [&](OdGePoint3d end) { alignment.setEndPoint(end); },
        .onEnter = kAskAlignmentType,
        .next = kAppend,
    });
    add<CTzCmdBStInputKeyword>(kAskAlignmentType, {
        .prompt = {4270, L"输入对齐类型 [垂直(P)/相切(T)]"},
        .choices = {{{46102, L"Perpendicular"}, Type::kPerpendicular, kAskEnd, kPerpendicular},
                    {{46103, L"Tangent"}, Type::kTangent, kAskEnd, kTangent}},
        .get = [&] { return alignment.getAlignmentType(); },
        .set = [&](Type type) { alignment.setAlignmentType(type); },
    });
    addGripsAndAction(alignment, {});
  }
};

class CTzCmdBPFlip : public CTzCmdBPBase {
 public:
  explicit CTzCmdBPFlip(const ParameterRequest& request) {
    auto& flip = createElement<KyDbBlockFlipParameterEntity>();
    addFirstPrompt({4271, L"指定投影线的基点或 [名称(N)/标签(L)/说明(D)/选项板(P)]"},
                   {kNameOption, kLabelOption, kDescriptionOption, kPaletteOption},
                   kAskEnd);
    addPropertyOptions(flip, {.afterLabel = kAskBaseStateText});
    add<CTzCmdBStInputString>(kAskBaseStateText, {
        .prompt = {4272, L"为未翻转状态输入翻转特性值"},
        .get = [&] { return flip.getStBase(); },
        .set = [&](const OdString& text) { flip.setStBase(text); },
        .next = kAskFlippedStateText,
    });
    add<CTzCmdBStInputString>(kAskFlippedStateText, {
        .prompt = {4273, L"为已翻转状态输入翻转特性值"},
        .get = [&] { return flip.getStFlip(); },
        .set = [&](const OdString& text) { flip.setStFlip(text); },
        .next = kAskPosition,
    });
    add<CTzCmdBStInputPointDrag>(kAskEnd, {
        .prompt = {4274, L"指定投影线的端点"},
        .message = kInvalidPoint,
        .from = position(),
        .set = [&](OdGePoint3d end) { flip.setEndPoint(end); },
        .check = [&] { return flip.getEndPoint(); },
        .next = kAskLabelPosition,
    });
    addLabelPosition([&](OdGePoint3d label) { flip.setLabelPosition(label); }, kAppend);
    addGripsAndAction(flip, request);
  }
};

// What the linear and the polar chain have after their options.
class LinearChain : public CTzCmdBPBase {
 protected:
  void addLine(KyDbBlockLinearParameterEntity& line, const ParameterRequest& request) {
    add<CTzCmdBStInputPointDrag>(kAskEnd, {
        .prompt = kEndPrompt,
        .message = kInvalidPoint,
        .from = position(),
        .set = [&](OdGePoint3d end) { line.setEndPosition(end); },
        .check = [&] { return line.getEndPosition(); },
        .next = kAskLabelPosition,
    });
    addLabelPosition([&](OdGePoint3d label) { line.setLabelPosition(label); }, kApplyRanges);
    addGripsAndAction(line, request);
  }
};

class CTzCmdBPLinear : public LinearChain {
 public:
  explicit CTzCmdBPLinear(const ParameterRequest& request) {
    using Location = KyDbBlockLinearParameterEntity::ParameterBaseLocation;

    auto& linear = createElement<KyDbBlockLinearParameterEntity>();
    addFirstPrompt({4236, L"指定起点或 [名称(N)/标签(L)/链(C)/说明(D)/基点(B)/选项板(P)/值集(V)]"},
                   {kNameOption, kLabelOption, kChainOption, kDescriptionOption,
                    {texts::kBaseKeyword, kAskBaseLocation}, kPaletteOption, kValueOption},
                   kAskEnd);
    addPropertyOptions(linear, {});
    add<CTzCmdBStInputKeyword>(kAskBaseLocation, {
        .prompt = {4251, L"输入基点位置 [起点(S)/中点(M)]"},
        .choices = {{{46096, L"Startpoint"}, Location::kStartPoint, kAskPosition, {4279, L"起点"}},
                    {{46097, L"Midpoint"}, Location::kMidpoint, kAskPosition, {4280, L"中点"}}},
        .get = [&] { return linear.getBaseLocation(); },
        .set = [&](Location location) { linear.setBaseLocation(location); },
    });
    addValueSets(linear);
    addLine(linear, request);
  }
};

class CTzCmdBPPolar : public LinearChain {
 public:
  explicit CTzCmdBPPolar(const ParameterRequest& request) {
    auto& polar = createElement<KyDbBlockPolarParameterEntity>();
    addFirstPrompt(kBasePrompt,
                   {kNameOption, kLabelOption, kChainOption, kDescriptionOption, kPaletteOption, kValueOption},
                   kAskEnd);
    addPropertyOptions(polar, {.labelPrompt = {4241, L"输入距离特性标签"}, .afterLabel = kAskSecondLabel});
    add<CTzCmdBStInputLabel>(kAskSecondLabel, {
        .prompt = {4244, L"输入角度特性标签"},
        .get = [&] { return polar.getAngleLabel(); },
        .set = [&](const OdString& label) { polar.setAngleLabel(label); },
        .next = kAskPosition,
    });
    addValueSets(polar);
    addLine(polar, request);
  }
};

class CTzCmdBPXY : public CTzCmdBPBase {
 public:
  explicit CTzCmdBPXY(ParameterRequest request) {
    constexpr double kLabelOffsetsPerViewHeight = 15;

    auto& xy = createElement<KyDbBlockXYParameterEntity>();
    if (const std::optional<double> viewHeight = readSysVar<double>(L"VIEWSIZE")) {
      xy.setXLabelOffset(*viewHeight / kLabelOffsetsPerViewHeight);
      xy.setYLabelOffset(*viewHeight / kLabelOffsetsPerViewHeight);
    }
    addFirstPrompt(kBasePrompt,
                   {kNameOption, kLabelOption, kChainOption, kDescriptionOption, kPaletteOption, kValueOption},
                   kAskEnd);
    addPropertyOptions(xy, {
        .labelPrompt = {4242, L"输入水平距离特性标签"},
        .afterLabel = kAskSecondLabel,
        .descriptionPrompt = {4248, L"输入水平距离特性描述"},
        .afterDescription = kAskSecondDescription,
    });
    add<CTzCmdBStInputLabel>(kAskSecondLabel, {
        .prompt = {4243, L"输入垂直距离特性标签"},
        .get = [&] { return xy.getVertLabel(); },
        .set = [&](const OdString& label) { xy.setVertLabel(label); },
        .next = kAskPosition,
    });
    add<CTzCmdBStInputString>(kAskSecondDescription, {
        .prompt = {4249, L"输入垂直距离特性描述"},
        .set = [&](const OdString& description) { xy.setVertLabelDescription(description); },
        .next = kAskPosition,
    });
    addValueSets(xy);
    add<CTzCmdBStInputPointDrag>(kAskEnd, {
        .prompt = kEndPrompt,
        .message = kInvalidPoint,
        .set = [&](OdGePoint3d end) { xy.setEndPosition(end); },
        .check = [&] { return xy.getEndPosition(); },
        .next = kApplyRanges,
    });
    if (request.askGripCount) request.gripCount = 1;
    addGripsAndAction(xy, request);
  }
};

class CTzCmdBPRotation : public CTzCmdBPBase {
 public:
  explicit CTzCmdBPRotation(const ParameterRequest& request) {
    auto& rotation = createElement<KyDbBlockRotationParameterEntity>();
    addFirstPrompt(kBasePrompt,
                   {kNameOption, kLabelOption, kChainOption, kDescriptionOption, kPaletteOption, kValueOption},
                   kAskRadius);
    addPropertyOptions(rotation, {.labelPrompt = {4245, L"输入旋转特性标签"}});
    addValueSets(rotation);
    add<CTzCmdBStInputDisDrag>(kAskRadius, {
        .prompt = {4265, L"指定参数半径"},
        .message = kInvalidPoint,
        .from = position(),
        .set = [&](double radius) { rotation.setRadius(radius); },
        .next = kAskAngle,
    });
    add<CTzCmdBStInputAngleDrag>(kAskAngle, {
        .prompt = {4266, L"指定默认旋转角度或 [基准角度(B)] <0>"},
        .keywords = {{texts::kBaseKeyword, kAskBaseAngle}},
        .from = position(),
        .set = [&](double angle) { rotation.setAngle(angle); },
        .onEnter = 0,
        .next = kAskLabelPosition,
    });
    add<CTzCmdBStInputAngleDrag>(kAskBaseAngle, {
        .prompt = {4267, L"指定基准角度 <0>"},
        .from = position(),
        .set = [&](double angle) { rotation.setBaseAngle(angle); },
        .onEnter = 0,
        .next = kAskAngle,
    });
    addLabelPosition([&](OdGePoint3d label) { rotation.setLabelOffsetP(label); }, kApplyRanges);
    addGripsAndAction(rotation, request);
  }
};

// clang-format on

}  // namespace

std::unique_ptr<CTzCmdBBase> makeParameterCommand(ParameterKind kind, const PaletteToolPreset& preset) {
  ParameterRequest request{.askGripCount = kind != preset.parameterKind, .action = preset.actionKind};
  if (preset.gripCount != PaletteToolPreset::kNoGripCount) request.gripCount = preset.gripCount;

  // clang-format off
  switch (kind) {
    case ParameterKind::kPoint:      return std::make_unique<CTzCmdBPPoint>(request);
    case ParameterKind::kLinear:     return std::make_unique<CTzCmdBPLinear>(request);
    case ParameterKind::kPolar:      return std::make_unique<CTzCmdBPPolar>(request);
    case ParameterKind::kXY:         return std::make_unique<CTzCmdBPXY>(request);
    case ParameterKind::kRotation:   return std::make_unique<CTzCmdBPRotation>(request);
    case ParameterKind::kAlignment:  return std::make_unique<CTzCmdBPAlignment>();
    case ParameterKind::kFlip:       return std::make_unique<CTzCmdBPFlip>(request);
    case ParameterKind::kVisibility: return std::make_unique<CTzCmdBPVisibility>(request);
    case ParameterKind::kLookup:     return std::make_unique<CTzCmdBPLookup>(request);
    case ParameterKind::kBasePoint:  return std::make_unique<CTzCmdBPPasePoint>();
    default:                         return nullptr;
  }
  // clang-format on
}
