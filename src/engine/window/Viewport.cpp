/*
 * Fits the game's area into the window and maps window points into it. The constructor relies on
 * the members' declared order, since size needs pixels and origin needs both.
 */
#include "engine/window/Viewport.h"

namespace Quarvel {
namespace {

constexpr glm::ivec2 kPortrait{9, 16};
constexpr float kDesktopShare = 0.9f;  ///< Leaves room for the title bar.

glm::ivec2 WithinAspects(Vec2 window) {
  // At most one side shrinks: 1600 by 900 becomes 675 by 900.
  const Vec2 limit{window.y * Viewport::kWidest, window.x / Viewport::kNarrowest};
  return glm::max(glm::round(glm::min(window, limit)), 1.0f);
}

}  // namespace

Viewport::Viewport(glm::ivec2 windowUnits, glm::ivec2 windowPixels)
    : units(glm::max(windowUnits, 1)),
      pixels(glm::max(windowPixels, 1)),
      size(WithinAspects(pixels)),
      origin((pixels - size) / 2) {}

Vec2 Viewport::ToScreen(Vec2 point) const {
  const Vec2 fromTop = point * Vec2{pixels} / Vec2{units};
  return Vec2{fromTop.x, pixels.y - fromTop.y} - Vec2{origin};
}

glm::ivec2 FirstWindowSize(glm::ivec2 desktop) {
  // Whole multiples keep the shape exact: 1920 by 1080 allows 192 and 60, so the window is 540 by
  // 960.
  const glm::ivec2 fits = Vec2{desktop} * kDesktopShare / Vec2{kPortrait};
  return kPortrait * std::max(1, std::min(fits.x, fits.y));
}

}  // namespace Quarvel
