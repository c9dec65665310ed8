/*
 * Splits a drag into parts along and across `kVec` and tests its angle to the car's axis.
 */
#include "play/Swipe.h"

namespace Quarvel::Swipe {
namespace {

constexpr float kToleranceDegrees = 60;

}  // namespace

std::optional<bool> Forwards(MoveType axis, Vec2 delta) {
  if (glm::length(delta) < kMinDragDist) return std::nullopt;
  const float up = glm::dot(delta, kVec);
  const float aside = std::abs(delta.x * kVec.y - delta.y * kVec.x);
  const bool vertical = axis == MoveType::Vertical;
  // Drag (30, 40) has up 47 and aside 17: 20 degrees off vertical, 70 off horizontal.
  const float offAxis = vertical ? std::atan2(aside, std::abs(up)) : std::atan2(std::abs(up), aside);
  if (glm::degrees(offAxis) > kToleranceDegrees) return std::nullopt;
  return vertical ? up > 0 : delta.x < 0;
}

}  // namespace Quarvel::Swipe
