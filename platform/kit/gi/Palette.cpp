/*
 * Picks the RGB value for the traits: a true colour first, then the foreground for indices without
 * a colour, and last the tables or the hue formula.
 */
#include "kit/gi/Palette.h"

#include <algorithm>

namespace {

// Indices 1 to 9 are named colours, and the last six are greys. Each ten between them is one of 24 hues in
// five shades, each shade full and pale.
constexpr ColorIndex kFirstHue = 10;
constexpr ColorIndex kFirstGrey = 250;
constexpr RgbColor kNamed[kFirstHue] = {
    {}, {255, 0, 0},     {255, 255, 0},  {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255},
    {}, {128, 128, 128}, {192, 192, 192}};
constexpr std::uint8_t kShades[] = {255, 204, 153, 127, 76};
constexpr std::uint8_t kGreys[] = {51, 91, 132, 173, 214, 255};

// `place` runs from 0 to 239: the tens give the hue, the units the shade, and odd units are pale.
RgbColor hueColor(int place) {
  constexpr double kHuesPerSextant = 4;
  const int hue = place / 10;
  const int shade = place % 10 / 2;
  const double brightest = kShades[shade];
  const double saturation = place % 2 == 0 ? 1 : 0.5;
  const auto channel = [&](int phase) {
    // A channel is full at sextant 0 and from 4 on, and lowest from 1 to 3. Index 30 is place 20,
    // hue 2, half a sextant: red stays 255, green falls to 127 and blue to 0.
    const double sextant = std::fmod(phase + hue / kHuesPerSextant, 6);
    return static_cast<std::uint8_t>(brightest *
                                     (1 - saturation * std::clamp(std::min(sextant, 4 - sextant), 0.0, 1.0)));
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace

RgbColor drawingColor(const OdGiSubEntityTraits& traits, RgbColor foreground) {
  if (const auto trueColor = traits.trueColor()) return *trueColor;
  const ColorIndex index = traits.color();
  if (index == kColorByBlock || index == kColorForeground || index >= kColorByLayer) return foreground;
  if (index < kFirstHue) return kNamed[index];
  if (index < kFirstGrey) return hueColor(index - kFirstHue);
  const std::uint8_t grey = kGreys[index - kFirstGrey];
  return {grey, grey, grey};
}
