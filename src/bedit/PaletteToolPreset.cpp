/*
 * Turns the id of a palette tool into a preset of grip count, parameter kind and action kind, and
 * prompts with the name of that kind. One constant table serves both the lookup and the callers of
 * paletteTools, so a tool added there reaches both.
 */
#include "bedit/PaletteToolPreset.h"

#include "base/Text.h"
#include "common/CTzResString.h"
#include "sdk/Input.h"

namespace {

using P = ParameterKind;
using A = ActionKind;

// Rows that leave out the action or the grip count take the defaults of PaletteTool.
constexpr PaletteTool kTools[] = {
    // Parameters.
    {L"MMU_BE_PTPARAM", P::kPoint},
    {L"MMU_BE_LINEPARAM", P::kLinear},
    {L"MMU_BE_POLARPARAM", P::kPolar},
    {L"MMU_BE_XYPARAM", P::kXY},
    {L"MMU_BE_ROTPARAM", P::kRotation},
    {L"MMU_BE_ALIGNPARAM", P::kAlignment},
    {L"MMU_BE_REVPARAM", P::kFlip},
    {L"MMU_BE_VISABLEPARAM", P::kVisibility},
    {L"MMU_BE_FINDPARAM", P::kLookup},
    {L"MMU_BE_BASEPTPARAM", P::kBasePoint},
    // Parameter sets: a parameter with its grips and the action that it gets at once.
    {L"MMU_BE_PTMOVE", P::kPoint, A::kMove, 1},
    {L"MMU_BE_LINEMOVE", P::kLinear, A::kMove, 1},
    {L"MMU_BE_LINESTRETCH", P::kLinear, A::kStretch, 1},
    {L"MMU_BE_LINEARRAY", P::kLinear, A::kArray, 1},
    {L"MMU_BE_LINEMOVEPAIR", P::kLinear, A::kMove, 2},
    {L"MMU_BE_LINESTRETCHPAIR", P::kLinear, A::kStretch, 2},
    {L"MMU_BE_POLARMOVE", P::kPolar, A::kMove, 1},
    {L"MMU_BE_POLARSTRETCH", P::kPolar, A::kStretch, 1},
    {L"MMU_BE_RINGARRAY", P::kPolar, A::kArray, 1},
    {L"MMU_BE_POLARMOVEPAIR", P::kPolar, A::kMove, 2},
    {L"MMU_BE_POLARSTRETCHPAIR", P::kPolar, A::kStretch, 2},
    {L"MMU_BE_XYMOVE", P::kXY, A::kMove, 1},
    {L"MMU_BE_XYMOVEPAIR", P::kXY, A::kMove, 2},
    {L"MMU_BE_XYMOVEGRIDSS", P::kXY, A::kMove, 4},
    {L"MMU_BE_XYSTRETCHGRIDSS", P::kXY, A::kStretch, 4},
    {L"MMU_BE_XYARRAYGRIDSS", P::kXY, A::kArray, 4},
    {L"MMU_BE_ROTSS", P::kRotation, A::kRotate, 1},
    {L"MMU_BE_REVSS", P::kFlip, A::kFlip, 1},
    {L"MMU_BE_VISABLESS", P::kVisibility, A::kNone, 1},
    {L"MMU_BE_FINDSS", P::kLookup, A::kLookup, 1},
    // Actions.
    {L"MMU_BE_MOVEACTION", P::kNone, A::kMove},
    {L"MMU_BE_SCALEACTION", P::kNone, A::kScale},
    {L"MMU_BE_STRETCHACTION", P::kNone, A::kStretch},
    {L"MMU_BE_POLARSTRETCHACTION", P::kNone, A::kPolarStretch},
    {L"MMU_BE_ROTACTION", P::kNone, A::kRotate},
    {L"MMU_BE_REVACTION", P::kNone, A::kFlip},
    {L"MMU_BE_ARRAYACTION", P::kNone, A::kArray},
    {L"MMU_BE_FINDACTION", P::kNone, A::kLookup},
};

// The ids of the kinds' names, by kind.
constexpr std::uint32_t kParameterTexts[] = {0, 4187, 4188, 4189, 4190, 4191, 4195, 4197, 4198, 4199, 4200};
// Indexed by the numeric value of ActionKind, so the entries must keep the order of that enum. The
// ids do not simply ascend, so they cannot be computed from the kind.
constexpr std::uint32_t kActionTexts[] = {0, 4114, 4115, 4116, 4117, 4124, 4118, 4119, 4120};

}  // namespace

std::span<const PaletteTool> paletteTools() { return kTools; }

// Clears the preset first, so that an unknown id leaves the defaults and not the previous tool.
// MMU_BE_LINEMOVEPAIR, in upper or lower case, gives a linear parameter, a move action and two
// grips.
void PaletteToolPreset::setFromToolId(std::wstring_view toolId) {
  *this = {};
  for (const PaletteTool& tool : kTools) {
    if (equalsIgnoreCase(tool.id, toolId)) *this = {tool.gripCount, tool.parameterKind, tool.actionKind};
  }
}

void promptPaletteTool(const PaletteToolPreset& preset) {
  // The parameter goes before the action, so a parameter set prompts with its parameter's name:
  // MMU_BE_LINEMOVE with the linear one, MMU_BE_MOVEACTION, which has no parameter, with the move
  // action's.
  const std::uint32_t textId = preset.parameterKind != ParameterKind::kNone
                                   ? kParameterTexts[static_cast<int>(preset.parameterKind)]
                                   : kActionTexts[static_cast<int>(preset.actionKind)];
  if (const OdString text = CTzResString{textId}.load(); !text.empty()) kyedPrompt(text);
}
