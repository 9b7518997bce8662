// The names under which a drawing marks its dynamic blocks. They are part of the file format.
#pragma once

// Applications of extended data.
inline constexpr wchar_t kRepETagApp[] = L"AcDbBlockRepETag";  // a saved block and its geometry
inline constexpr wchar_t kRepBTagApp[] = L"AcDbBlockRepBTag";  // an anonymous representation
inline constexpr wchar_t kTrueNameApp[] = L"AcDbDynamicBlockTrueName";
inline constexpr wchar_t kBlockGuidApp[] = L"AcDbDynamicBlockGUID";
inline constexpr wchar_t kArrayCopyApp[] = L"AcDbBlockArrayActionBEDITTag";

// Keys of a block's extension dictionary.
inline constexpr wchar_t kBlockGraphKey[] = L"ACAD_ENHANCEDBLOCK";
inline constexpr wchar_t kPurgePreventerKey[] = L"AcDbDynamicBlockRoundTripPurgePreventer";
inline constexpr wchar_t kAssocNetworkKey[] = L"ACAD_ASSOCNETWORK";

// The path from a reference's extension dictionary to its values, which are named by node id.
inline constexpr wchar_t kRepresentationKey[] = L"AcDbBlockRepresentation";
inline constexpr wchar_t kAppDataCacheKey[] = L"AppDataCache";
inline constexpr wchar_t kReferenceValuesKey[] = L"ACAD_ENHANCEDBLOCKDATA";

// The connections by which lookup columns and references name the properties of a parameter.
inline constexpr wchar_t kUpdatedX[] = L"UpdatedX";
inline constexpr wchar_t kUpdatedY[] = L"UpdatedY";
inline constexpr wchar_t kUpdatedDistance[] = L"UpdatedDistance";
inline constexpr wchar_t kUpdatedDistanceX[] = L"UpdatedDistanceX";
inline constexpr wchar_t kUpdatedDistanceY[] = L"UpdatedDistanceY";
inline constexpr wchar_t kUpdatedAngle[] = L"UpdatedAngle";
inline constexpr wchar_t kUpdatedFlip[] = L"UpdatedFlip";
inline constexpr wchar_t kVisibilityState[] = L"VisibilityState";
inline constexpr wchar_t kLookupString[] = L"lookupString";
