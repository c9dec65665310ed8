// Where in the window the game is drawn: all of it, or the middle between bars when the window is too wide or too tall.
#pragma once

#include "engine/base/Math.h"

namespace Quarvel {

struct Viewport {
  /// Width over height.
  static constexpr float kNarrowest = 0.42f;
  static constexpr float kWidest = 0.75f;

  /// `windowPixels` is the larger of the two on a HiDPI screen.
  Viewport(glm::ivec2 windowUnits, glm::ivec2 windowPixels);

  /// From window units, counted from the top left, to the game's screen point.
  Vec2 ToScreen(Vec2 point) const;
  bool Contains(Vec2 screenPoint) const { return Rect{Vec2{0}, size}.Contains(screenPoint); }

  glm::ivec2 units;
  glm::ivec2 pixels;
  /// The game's part, in pixels from the lower left.
  glm::ivec2 size;
  glm::ivec2 origin;
};

/// The largest 9:16 window that sits comfortably on a desktop of that size.
glm::ivec2 FirstWindowSize(glm::ivec2 desktop);

}  // namespace Quarvel
