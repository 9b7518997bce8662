// Which blocks the editor can open, and asking for one at the command line.
#pragma once

#include <optional>

#include "common/CTzResString.h"

namespace texts {

// Stands for model space wherever a block name is shown.
constexpr CTzResString kCurrentDrawing{4100, L"<当前图形>"};
constexpr CTzResString kBlockHasProxies{4398, L"块包含代理对象。\n无法在块编辑器中编辑块。"};
constexpr CTzResString kInvalidBlockName{
    4401, L"块名中包含无效字符.\n块名中不能使用下列字符:\n          <>/\\\":?*|,=`       "};
constexpr CTzResString kRedefineBlock{4112, L"已定义块名。\n是否重新定义？"};

}  // namespace texts

// Not empty, and without any of the characters that texts::kInvalidBlockName speaks of.
bool isValidBlockName(std::wstring_view name);
// False for a name that the working drawing lacks.
bool hasProxyEntities(std::wstring_view blockName);

// The block of the one selected reference, else empty. The pick-first selection is used up.
OdString defaultBlockNameFromPickfirst();

// Asks until it has a valid name of a block without proxy objects, which need not exist. A default that
// passes is taken without asking. Nothing after a cancel or a listing.
std::optional<OdString> askBlockName(const OdString& defaultName = {});
