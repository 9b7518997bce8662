// The texts that more than one folder of the module uses. Any other stands beside its use.
#pragma once

#include "common/CTzResString.h"

namespace texts {

// The kinds of element.
constexpr CTzResString kMove{4114, L"移动"};
constexpr CTzResString kScale{4115, L"缩放"};
constexpr CTzResString kStretch{4116, L"拉伸"};
constexpr CTzResString kPolarStretch{4117, L"极轴拉伸"};
constexpr CTzResString kFlip{4118, L"翻转"};
constexpr CTzResString kArray{4119, L"阵列"};
constexpr CTzResString kLookup{4120, L"查寻"};
constexpr CTzResString kLinear{4121, L"线性"};
constexpr CTzResString kPolar{4122, L"极轴"};
constexpr CTzResString kCartesian{4123, L"笛卡尔"};
constexpr CTzResString kRotation{4124, L"旋转"};
constexpr CTzResString kAlignment{4125, L"对齐"};
constexpr CTzResString kVisibility{4126, L"可见性"};
constexpr CTzResString kPoint{4127, L"点"};
constexpr CTzResString kBasePoint{4200, L"基点"};

constexpr CTzResString kVisibilityState{4134, L"可见性状态"};
constexpr CTzResString kParameterName{4137, L"参数名"};
constexpr CTzResString kCustom{4371, L"自定义"};

constexpr CTzResString kYes{4399, L"是"};
constexpr CTzResString kNo{4400, L"否"};
constexpr CTzResString kYesOption{4405, L"是(Y)"};
constexpr CTzResString kNoOption{4406, L"否(N)"};

}  // namespace texts
