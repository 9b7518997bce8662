// The enumerations of the drawing database. Their numbers are filed.
#pragma once

#include <cstdint>

namespace OdDb {

enum OpenMode { kForRead, kForWrite };
enum ErasedObjects : bool { kSkipErased = false, kWithErased = true };
enum Visibility : std::int32_t { kVisible = 0, kInvisible = 1 };
enum OsnapMode { kOsModeEnd = 1, kOsModeNode = 4, kOsModeIns = 7 };
enum TextHorzMode : std::int32_t { kTextLeft = 0, kTextCenter = 1, kTextRight = 2 };
enum TextVertMode : std::int32_t { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
// In hundredths of a millimetre.
enum LineWeight : std::int32_t { kLnWtByBlock = -2, kLnWtByLayer = -1, kLnWt000 = 0 };
enum UnitsValue : std::int32_t { kUnitsUndefined = 0, kUnitsInches = 1, kUnitsMillimeters = 4 };
enum SaveType { kKyd, kDxf };

}  // namespace OdDb

// A colour by its number in the drawing's palette.
using ColorIndex = std::uint16_t;
constexpr ColorIndex kColorByBlock = 0;
constexpr ColorIndex kColorRed = 1;
constexpr ColorIndex kColorYellow = 2;
constexpr ColorIndex kColorForeground = 7;
constexpr ColorIndex kColorGrey = 8;
constexpr ColorIndex kColorByLayer = 256;
