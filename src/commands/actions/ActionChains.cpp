// The chains of the eight actions.
#include "commands/CommandTexts.h"
#include "commands/actions/ActionStates.h"
#include "commands/actions/CTzAssPtJig.h"
#include "commands/actions/CTzCmdBABase.h"
#include "commands/states/ChoiceStates.h"
#include "commands/states/NumberStates.h"
#include "commands/states/PointStates.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/actions/KyDbBlockFlipActionEntity.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockMoveActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/actions/KyDbBlockRotateActionEntity.h"
#include "entities/actions/KyDbBlockScaleActionEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"

namespace {

using BaseType = KyDbBlockActionEntity::BaseType;
using DisType = KyDbBlockActionEntity::DisType;

constexpr CTzResString kObjectsPrompt{4339, L"指定动作的选择集"};
constexpr CTzResString kStretchObjectsPrompt{4340, L"指定要拉伸的对象"};
constexpr CTzResString kPositionPrompt{4329, L"指定动作位置"};
constexpr CTzResString kBasePointPrompt{4338, L"指定基点位置"};

// clang-format off

// The stretches of chain that several actions have.
class ActionChain : public CTzCmdBABase {
 protected:
  static constexpr KeywordBranch kMultiplierOption{{46080, L"Multiplier"}, kAskMultiplier};
  static constexpr KeywordBranch kOffsetOption{{46081, L"Offset"}, kAskOffset};
  static constexpr KeywordBranch kXYOption{{46082, L"Xy"}, kAskDistanceType};
  static constexpr KeywordBranch kBaseOption{texts::kBaseKeyword, kAskBaseType};

  bool hasXYParameter() const { return parameterId().isKindOf<KyDbBlockXYParameterEntity>(); }

  // A point parameter leaves nothing to choose.
  void addParameterPoint(DisplacementActionEntity& displacement, StateId next) {
    if (parameterId().isKindOf<KyDbBlockPointParameterEntity>()) return displacement.initConnections(kOnlyPointIndex);
    add<CTzCmdBStSelGrip>(kAskParameterPoint, {
        .parameterId = parameterId(),
        .set = [&](int pointIndex) { displacement.initConnections(pointIndex); },
        .next = next,
    });
  }

  void addFrame(KyDbBlockStretchActionEntity& stretch) {
    add<CTzCmdBStSelFrame>(kAskFrame, {
        .set = [&](const OdArray<OdGePoint2d>& frame) { stretch.setStretchFrame(frame); },
        .next = kAskObjects,
    });
  }

  template <class State = CTzCmdBStSelObjs>
  void addObjects(const CTzResString& prompt, StateId next = kAskPosition, bool mayBeEmpty = false) {
    add<State>(kAskObjects, {
        .prompt = prompt,
        .parameterId = parameterId(),
        .mayBeEmpty = mayBeEmpty,
        .set = [this](OdDbObjectIdArray ids) { action().setActionObjectIds(std::move(ids)); },
        .next = next,
    });
  }

  void addDisplacementPosition(DisplacementActionEntity& displacement) {
    if (hasXYParameter()) {
      addPosition({4331, L"指定动作位置或 [乘数(M)/偏移(O)/Xy(X)]"}, {kMultiplierOption, kOffsetOption, kXYOption});
      addDistanceType([&](DisType type) { displacement.setDistanceType(type); });
    } else {
      addPosition({4330, L"指定动作位置或 [乘数(M)/偏移(O)]"}, {kMultiplierOption, kOffsetOption});
    }
    add<CTzCmdBStInputDouble>(kAskMultiplier, {
        .prompt = {4334, L"输入距离乘数"},
        .get = [&] { return displacement.getDistance(); },
        .set = [&](double multiplier) { displacement.setDistance(multiplier); },
        .next = kAskPosition,
    });
    add<CTzCmdBStInputAngle>(kAskOffset, {
        .prompt = {4335, L"输入角度偏移"},
        .get = [&] { return displacement.getAngle(); },
        .set = [&](double angle) { displacement.setAngle(angle); },
        .next = kAskPosition,
    });
  }

  // Only a scale action can have an XY parameter.
  void addBasedPosition(BasePointActionEntity& based) {
    if (hasXYParameter()) {
      addPosition({4333, L"指定动作位置或 [基点类型(B)/Xy(X)]"}, {kBaseOption, kXYOption});
    } else {
      addPosition({4332, L"指定动作位置或 [基点类型(B)]"}, {kBaseOption});
    }
    add<CTzCmdBStInputKeyword>(kAskBaseType, {
        .prompt = {4337, L"输入基点类型 [依赖(D)/独立(I)] <依赖>"},
        .choices = {{{46087, L"Dependent"}, BaseType::kDependent, kAskBaseOffset},
                    {{46088, L"Independent"}, BaseType::kIndependent, kAskBasePosition}},
        .set = [&](BaseType type) { based.setBaseType(type); },
    });
    add<CTzCmdBStInputPoint>(kAskBaseOffset, {
        .prompt = kBasePointPrompt,
        .get = [&] { return based.getBaseOffset(); },
        .set = [&](OdGePoint3d offset) { based.setBaseOffset(offset); },
        .next = kAskPosition,
    });
    add<CTzCmdBStInputPoint>(kAskBasePosition, {
        .prompt = kBasePointPrompt,
        .get = [&] { return based.getBasePosition(); },
        .set = [&](OdGePoint3d point) { based.setBasePosition(point); },
        .next = kAskPosition,
    });
  }

  void addDistanceType(Setter<ChoiceValue> set) {
    add<CTzCmdBStInputKeyword>(kAskDistanceType, {
        .prompt = {4336, L"输入 XY 距离类型 [X/Y/XY] <XY>"},
        .choices = {{{46083, L"X"}, DisType::kX, kAskPosition},
                    {{46084, L"Y"}, DisType::kY, kAskPosition},
                    {{46085, L"XY"}, DisType::kXY, kAskPosition}},
        .set = std::move(set),
    });
  }
};

class CTzCmdBAMove : public ActionChain {
  void buildStates() override {
    addParameterPoint(move_, kAskObjects);
    addObjects(kObjectsPrompt);
    addDisplacementPosition(move_);
  }

  KyDbBlockMoveActionEntity& move_ = createElement<KyDbBlockMoveActionEntity>();
};

class CTzCmdBAStretch : public ActionChain {
  void buildStates() override {
    addParameterPoint(stretch_, kAskFrame);
    addFrame(stretch_);
    addObjects(kStretchObjectsPrompt);
    addDisplacementPosition(stretch_);
  }

  KyDbBlockStretchActionEntity& stretch_ = createElement<KyDbBlockStretchActionEntity>();
};

class CTzCmdBAPolarStretch : public ActionChain {
  void buildStates() override {
    add<CTzCmdBStSelGrip>(kAskParameterPoint, {
        .parameterId = parameterId(),
        .set = [this](int pointIndex) { stretch_.initConnections(pointIndex == kBasePointIndex); },
        .next = kAskFrame,
    });
    addFrame(stretch_);
    addObjects(kStretchObjectsPrompt, kAskRotateObjects, /*mayBeEmpty=*/true);
    add<CTzCmdBStSelObjs>(kAskRotateObjects, {
        .prompt = {4341, L"指定仅旋转的对象"},
        .parameterId = parameterId(),
        .mayBeEmpty = true,
        .set = [this](OdDbObjectIdArray ids) { stretch_.setRotateObjectIds(std::move(ids)); },
        .next = kAskPosition,
    });
    addDisplacementPosition(stretch_);
  }

  KyDbBlockPolarStretchActionEntity& stretch_ = createElement<KyDbBlockPolarStretchActionEntity>();
};

class CTzCmdBAScale : public ActionChain {
  void buildStates() override {
    scale_.initConnections();
    addObjects(kObjectsPrompt);
    addBasedPosition(scale_);
    addDistanceType([this](DisType type) { scale_.setDistanceType(type); });
  }

  KyDbBlockScaleActionEntity& scale_ = createElement<KyDbBlockScaleActionEntity>();
};

class CTzCmdBARotate : public ActionChain {
  void buildStates() override {
    rotate_.initConnections();
    addObjects(kObjectsPrompt);
    addBasedPosition(rotate_);
  }

  KyDbBlockRotateActionEntity& rotate_ = createElement<KyDbBlockRotateActionEntity>();
};

class CTzCmdBAFlip : public ActionChain {
  void buildStates() override {
    flip_.initConnections();
    addObjects(kObjectsPrompt);
    addPosition(kPositionPrompt);
  }

  KyDbBlockFlipActionEntity& flip_ = createElement<KyDbBlockFlipActionEntity>();
};

class CTzCmdBAArray : public ActionChain {
  void buildStates() override {
    array_.initConnections();
    addObjects<CTzCmdBStArraySelObj>(kObjectsPrompt, hasXYParameter() ? kAskRowSpacing : kAskColumnSpacing);
    add<CTzCmdBStInputRowDis>(kAskRowSpacing, {
        .setRow = [this](double spacing) { array_.setRowOffset(spacing); },
        .setColumn = [this](double spacing) { array_.setColOffset(spacing); },
        .afterRow = kAskColumnSpacing,
        .afterCell = kAskPosition,
    });
    add<CTzCmdBStInputDis>(kAskColumnSpacing, {
        .prompt = {4328, L"输入列间距 (|||)"},
        .set = [this](double spacing) { array_.setColOffset(spacing); },
        .next = kAskPosition,
    });
    addPosition(kPositionPrompt);
  }

  KyDbBlockArrayActionEntity& array_ = createElement<KyDbBlockArrayActionEntity>();
};

// clang-format on

class CTzCmdBALookup : public CTzCmdBABase {
 public:
  CTzCmdBALookup() { createElement<KyDbBlockLookupActionEntity>(); }

 private:
  void buildStates() override { addPosition(kPositionPrompt); }
};

}  // namespace

std::unique_ptr<CTzCmdBABase> makeActionCommand(ActionKind kind) {
  // clang-format off
  switch (kind) {
    case ActionKind::kMove:         return std::make_unique<CTzCmdBAMove>();
    case ActionKind::kScale:        return std::make_unique<CTzCmdBAScale>();
    case ActionKind::kStretch:      return std::make_unique<CTzCmdBAStretch>();
    case ActionKind::kPolarStretch: return std::make_unique<CTzCmdBAPolarStretch>();
    case ActionKind::kRotate:       return std::make_unique<CTzCmdBARotate>();
    case ActionKind::kFlip:         return std::make_unique<CTzCmdBAFlip>();
    case ActionKind::kArray:        return std::make_unique<CTzCmdBAArray>();
    case ActionKind::kLookup:       return std::make_unique<CTzCmdBALookup>();
    default:                        return nullptr;
  }
  // clang-format on
}
