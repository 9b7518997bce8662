// The base of the commands that build a parameter, with the stretches of chain that they share.
//
// Every option leads back to the first prompt, and only a point takes the chain on from there.
#pragma once

#include "commands/CommandTexts.h"
#include "commands/parameters/ParameterStates.h"
#include "commands/states/CTzCmdBBase.h"
#include "commands/states/CTzCmdBStInput.h"

// What is settled before a parameter's chain starts.
struct ParameterRequest {
  bool askGripCount = false;
  std::optional<int> gripCount;
  ActionKind action = ActionKind::kNone;
};

class CTzCmdBPBase : public CTzCmdBBase {
 protected:
  // The states of one value set, counted from its first.
  enum ValueSetState : StateId { kType, kList, kIncrement, kMinimum, kMaximum, kValueSetStates };

  enum : StateId {
    kAskPosition,
    kAskName,
    kAskLabel,
    kAskSecondLabel,
    kAskBaseStateText,
    kAskFlippedStateText,
    kAskChain,
    kAskDescription,
    kAskSecondDescription,
    kAskPalette,
    kAskBaseLocation,
    kAskValueSet,
    kAskSecondValueSet = kAskValueSet + kValueSetStates,
    kShowAlignmentType = kAskSecondValueSet + kValueSetStates,
    kAskAlignmentType,
    kAskEnd,
    kAskRadius,
    kAskAngle,
    kAskBaseAngle,
    kAskLabelPosition,
    kApplyRanges,
    kAppend,
    kCreateAction,
    kEnd,
  };

  static constexpr KeywordBranch kNameOption{{46090, L"Name"}, kAskName};
  static constexpr KeywordBranch kLabelOption{{46091, L"Label"}, kAskLabel};
  static constexpr KeywordBranch kChainOption{{46092, L"Chain"}, kAskChain};
  static constexpr KeywordBranch kDescriptionOption{{46093, L"Description"}, kAskDescription};
  static constexpr KeywordBranch kPaletteOption{{46094, L"Palette"}, kAskPalette};
  static constexpr KeywordBranch kValueOption{{46095, L"Value"}, kAskValueSet};

  static constexpr CTzResString kLabelPositionPrompt{4264, L"指定标签位置"};
  static constexpr CTzResString kInvalidPoint{4275, L"点无效。"};

  // Where a kind's label and description differ from the usual ones.
  struct PropertyOptions {
    CTzResString labelPrompt{4240, L"输入位置特性标签"};
    StateId afterLabel = kAskPosition;
    CTzResString descriptionPrompt{4247, L"输入特性描述"};
    StateId afterDescription = kAskPosition;
  };

  // With the name option.
  void addFirstPrompt(const CTzResString& prompt, KeywordBranches options, StateId next);
  // The label, chain, description and palette options.
  void addPropertyOptions(KyDbBlockPropParameterEntity& parameter, const PropertyOptions& options);
  // The value option: the parameter's quantities in turn. Its chain must pass through kApplyRanges.
  void addValueSets(KyDbBlockPropParameterEntity& parameter);
  // Enter leaves the label where it is.
  void addLabelPosition(Setter<OdGePoint3d> set, StateId next);
  // From kAppend to the end.
  void addGripsAndAction(KyDbBlockGripParameterEntity& parameter, const ParameterRequest& request);

  Getter<OdGePoint3d> position() const;

 private:
  void addValueSet(const ValueSetHandle& set, Quantity quantity, StateId first, StateId next);

  TypedRanges typedRanges_;
};
