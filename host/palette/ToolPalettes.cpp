#include "palette/ToolPalettes.h"

#include <algorithm>

#include "base/Text.h"

namespace host {
namespace {

constexpr std::wstring_view kManagement[] = {L"ID_BE_PALETTEROOT"};

constexpr std::wstring_view kParameters[] = {
    L"MMU_BE_PTPARAM",   L"MMU_BE_LINEPARAM",   L"MMU_BE_POLARPARAM", L"MMU_BE_XYPARAM",
    L"MMU_BE_ROTPARAM",  L"MMU_BE_ALIGNPARAM",  L"MMU_BE_REVPARAM",   L"MMU_BE_VISABLEPARAM",
    L"MMU_BE_FINDPARAM", L"MMU_BE_BASEPTPARAM",
};

constexpr std::wstring_view kActions[] = {
    L"MMU_BE_MOVEACTION", L"MMU_BE_SCALEACTION", L"MMU_BE_STRETCHACTION", L"MMU_BE_POLARSTRETCHACTION",
    L"MMU_BE_ROTACTION",  L"MMU_BE_REVACTION",   L"MMU_BE_ARRAYACTION",   L"MMU_BE_FINDACTION",
};

constexpr std::wstring_view kParameterSets[] = {
    L"MMU_BE_PTMOVE",       L"MMU_BE_LINEMOVE",        L"MMU_BE_LINESTRETCH",      L"MMU_BE_LINEARRAY",
    L"MMU_BE_LINEMOVEPAIR", L"MMU_BE_LINESTRETCHPAIR", L"MMU_BE_POLARMOVE",        L"MMU_BE_POLARSTRETCH",
    L"MMU_BE_RINGARRAY",    L"MMU_BE_POLARMOVEPAIR",   L"MMU_BE_POLARSTRETCHPAIR", L"MMU_BE_XYMOVE",
    L"MMU_BE_XYMOVEPAIR",   L"MMU_BE_XYMOVEGRIDSS",    L"MMU_BE_XYSTRETCHGRIDSS",  L"MMU_BE_XYARRAYGRIDSS",
    L"MMU_BE_ROTSS",        L"MMU_BE_REVSS",           L"MMU_BE_VISABLESS",        L"MMU_BE_FINDSS",
};

constexpr ToolPalette kPalettes[] = {
    {L"BE:管理", kManagement},
    {L"BE:参数", kParameters},
    {L"BE:动作", kActions},
    {L"BE:参数集", kParameterSets},
};

}  // namespace

std::span<const ToolPalette> toolPalettes() { return kPalettes; }

bool hasPaletteTool(std::wstring_view id) {
  return std::ranges::any_of(kPalettes, [&](const ToolPalette& palette) {
    return std::ranges::any_of(palette.toolIds,
                               [&](std::wstring_view tool) { return equalsIgnoreCase(tool, id); });
  });
}

}  // namespace host
