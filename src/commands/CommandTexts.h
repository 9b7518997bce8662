// The texts that several authoring commands use.
#pragma once

#include "common/CTzResString.h"

namespace texts {

// Unlike the other messages here it has no leading line break, so a caller who wants it on a new
// line must add one.
constexpr CTzResString kNeedPointOrKeyword{4276, L"需要点或选项关键字。"};
constexpr CTzResString kInvalid2dPoint{4433, L"\n二维点无效。"};
constexpr CTzResString kBaseKeyword{46086, L"Base"};

constexpr CTzResString kSelectAction{4285, L"\n选择动作对象:"};
constexpr CTzResString kNotAnAction{4286, L"\n所选对象不是动作对象，或者是不受支持的动作对象"};
constexpr CTzResString kSelectParameter{4298, L"\n选择参数: "};
constexpr CTzResString kNotAParameter{4299, L"\n所选对象不是有效的参数对象"};
constexpr CTzResString kLookupAlreadyTied{4304, L"\n查寻动作已与查寻参数关联"};

}  // namespace texts
