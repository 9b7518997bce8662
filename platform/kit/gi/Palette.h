// The colours that the colour indices stand for.
#pragma once

#include "kit/gi/OdGiWorldDraw.h"

// The colour that the traits draw in; `foreground` is for the indices that have no colour of their own.
RgbColor drawingColor(const OdGiSubEntityTraits& traits, RgbColor foreground);
