// The marks, labels and colours that all elements draw with. Each drawing function answers false as soon as a
// primitive fails. Those that set traits leave it to the caller's OdGiTraitsGuard to put them back.
#pragma once

#include "kit/gi/OdGiWorldDraw.h"

// Takes the colour from a system variable that holds "ByLayer", "ByBlock", "RGB:r,g,b" or an index.
void setWorldDrawColor(OdGiWorldDraw& worldDraw, std::wstring_view colorVariable);
// The continuous linetype, at no weight.
void setThinLines(OdGiWorldDraw& worldDraw);
// Thin lines in the foreground colour, unfilled: the border of a glyph.
void setOutlineTraits(OdGiWorldDraw& worldDraw);

// The font of labels and names.
OdString getFont();
// The text in the format codes that select the font and, unless it is 0, the height.
OdString getFontText(const OdString& font, const OdString& text, double height);
bool drawText(OdGiWorldDraw& worldDraw, const OdString& font, const OdString& text,
              const OdGePoint3d& location, double rotation, OdDb::TextHorzMode horizontalMode,
              OdDb::TextVertMode verticalMode, double height);
// In the elements' font, level, starting at the location and centred on it in height.
bool drawLabel(OdGiWorldDraw& worldDraw, const OdString& text, const OdGePoint3d& location, double height);

// Two lines that reach from the centre by an arm in either direction.
bool drawStrokes(OdGiWorldDraw& worldDraw, const OdGePoint3d& centre, const OdGeVector3d& firstArm,
                 const OdGeVector3d& secondArm);
// A "+" that is `size` across.
bool drawCross(OdGiWorldDraw& worldDraw, const OdGePoint3d& centre, double size);
// An "x" whose corners lie `size` away on both axes.
bool drawFurcate(OdGiWorldDraw& worldDraw, const OdGePoint3d& centre, double size);
// A dot. It sets the line weight, and answers true whether or not the dot could be drawn.
bool drawPoint(OdGiWorldDraw& worldDraw, const OdGePoint3d& position);
// Of dotted lines and circles.
double dotSpacing();
constexpr int kMostDots = 20000;

// The "!" of an element that still lacks something, up and to the right of the anchor.
bool drawExclaimIcon(OdGiWorldDraw& worldDraw, const OdGePoint3d& anchor, double size, OdGeExtents3d& bounds);
// Whether a point lies on an icon with those bounds, give or take two glyph units.
bool liesOnExclaimIcon(const OdGeExtents3d& bounds, const OdGePoint3d& point);
