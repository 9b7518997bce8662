// The automation classes that wrap the elements, as the type library declares them.
#pragma once

#include "base/Guid.h"

constexpr CLSID CLSID_KyvoBlockAlignmentParameterEntity = "{B513F335-0D70-40A0-835C-CF7A2DAEAB00}"_guid;
constexpr CLSID CLSID_KyvoBlockBasepointParameterEntity = "{1CE31D31-2EDB-4949-A916-00B26234D5E8}"_guid;
constexpr CLSID CLSID_KyvoBlockFlipParameterEntity = "{E594CE93-019E-4739-955C-E13C74A1D333}"_guid;
constexpr CLSID CLSID_KyvoBlockLinearParameterEntity = "{398617F5-3679-4AAD-9E85-0ED4EC54D05F}"_guid;
constexpr CLSID CLSID_KyvoBlockLookupParameterEntity = "{2A366A72-51F5-4C6E-95B7-254DDB4D02BE}"_guid;
constexpr CLSID CLSID_KyvoBlockPointParameterEntity = "{4D9F9E70-7CC2-4178-9905-2C78A23EC174}"_guid;
constexpr CLSID CLSID_KyvoBlockPolarParameterEntity = "{1AFD145C-2C1A-46E5-AB36-454B2679350E}"_guid;
constexpr CLSID CLSID_KyvoBlockRotationParameterEntity = "{209ED653-4CD3-4ABB-83B4-71EAC183D79A}"_guid;
constexpr CLSID CLSID_KyvoBlockVisibilityParameterEntity = "{D353D390-AA8A-4368-A032-34972F3130EA}"_guid;
constexpr CLSID CLSID_KyvoBlockXYParameterEntity = "{6EE10C7F-12D5-42BA-9B41-64CC48A99BCA}"_guid;

constexpr CLSID CLSID_KyvoBlockAlignmentGripEntity = "{94ED556C-F16A-4687-870D-750D959134BD}"_guid;
constexpr CLSID CLSID_KyvoBlockFlipGripEntity = "{5E167F80-F127-4717-8F5C-1EB5AB43A33E}"_guid;
constexpr CLSID CLSID_KyvoBlockLinearGripEntity = "{A7C5E943-429E-4CE1-BFE8-86F3E208585B}"_guid;
constexpr CLSID CLSID_KyvoBlockLookupGripEntity = "{4E7DFAA8-AAC7-4F0E-A8E4-30C48088CCF6}"_guid;
constexpr CLSID CLSID_KyvoBlockXYGripEntity = "{4E707E12-94FC-4A73-8F5B-A264F32DE825}"_guid;
constexpr CLSID CLSID_KyvoBlockPolarGripEntity = "{12821677-13F0-48D8-8E5F-1F5F4F688D21}"_guid;
constexpr CLSID CLSID_KyvoBlockRotationGripEntity = "{E0DA5739-0427-41D5-B27F-CFC03917E6A7}"_guid;
constexpr CLSID CLSID_KyvoBlockVisibilityGripEntity = "{21E89CD3-4448-40F0-B12F-287887E78123}"_guid;

constexpr CLSID CLSID_KyvoBlockArrayActionEntity = "{D54122B2-5DA4-47B9-8CC1-CD75C88AA651}"_guid;
constexpr CLSID CLSID_KyvoBlockFlipActionEntity = "{F3ACB9C7-2257-4F5D-B81A-310A1A4138CF}"_guid;
constexpr CLSID CLSID_KyvoBlockLookupActionEntity = "{BC36B4CF-C6B2-477B-9D51-F98AAB683E28}"_guid;
constexpr CLSID CLSID_KyvoBlockMoveActionEntity = "{C3B9DD42-0C08-433C-ACB3-EE0CA57EF9E6}"_guid;
constexpr CLSID CLSID_KyvoBlockStretchActionEntity = "{949EBD81-AAFE-41E5-A893-65F3B440B588}"_guid;
constexpr CLSID CLSID_KyvoBlockPolarStretchActionEntity = "{6A313F3C-29CA-4D7A-9C7F-419AE824B9D0}"_guid;
constexpr CLSID CLSID_KyvoBlockRotateActionEntity = "{4B2B2314-5334-46C3-9914-902188F638CB}"_guid;
constexpr CLSID CLSID_KyvoBlockScaleActionEntity = "{4F740B1D-6856-404A-9225-D2C9A8A571C5}"_guid;
