// The swipe rule of the lots and the grid puzzle. The camera shows the ground a little turned, so a drag is measured
// against the way that "up the lot" looks on the screen. A car answers drags within 60 degrees of its axis.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "save/CarTempData.h"

namespace Quarvel::Swipe {

/// Pixels.
inline constexpr float kMinDragDist = 5;
/// The screen's up, turned 17 degrees clockwise.
inline constexpr Vec2 kVec{0.2923717f, 0.9563048f};

/// True for up or left, which is head first; false for down or right; nothing for a drag too short or across the axis.
std::optional<bool> Forwards(MoveType axis, Vec2 delta);

}  // namespace Quarvel::Swipe
