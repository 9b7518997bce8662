// The room that a line of text takes. No font is read: widths are those of a typical sans-serif face.
#pragma once

#include <array>

#include "kit/gi/OdGiWorldDraw.h"

// A text's height is that of its capitals; this is the size of the font that has them.
inline double fontSize(const OdGiText& text) { return text.height * 1.35; }
double textWidth(const OdGiText& text);
// The point of the baseline that lies straight above or below the text's position.
OdGePoint3d baselinePoint(const OdGiText& text);
// Counter-clockwise from the lower left.
std::array<OdGePoint3d, 4> textCorners(const OdGiText& text);

// A mirrored text takes the mirrored place but still reads forwards.
OdGiText transformedText(OdGiText text, const OdGeMatrix3d& matrix);
