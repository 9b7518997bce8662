// The screen that views are shown on. A console has none of its own, so it is the picture that is drawn of
// the view: what runs on to the edge of the screen ends at the edge of the picture.
#pragma once

// In pixels.
inline constexpr int kScreenWidth = 1200;
inline constexpr int kScreenHeight = 800;
