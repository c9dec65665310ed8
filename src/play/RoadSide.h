// The four sides of the ring road. Traffic runs clockwise seen from above, and leaves beyond the top-left corner.
#pragma once

#include "engine/base/Math.h"

namespace Quarvel {

enum class CarMoveRoadSign { None, Top, Right, Down, Left };

namespace RoadSide {

inline constexpr int kCount = 4;

/// 0 for the top, then clockwise; -1 for none.
constexpr int Index(CarMoveRoadSign side) { return static_cast<int>(side) - 1; }

/// The side that traffic comes to next. The left side leads only to the exit, and stays itself.
constexpr CarMoveRoadSign Next(CarMoveRoadSign side) {
  const bool last = side == CarMoveRoadSign::None || side == CarMoveRoadSign::Left;
  return last ? side : static_cast<CarMoveRoadSign>(static_cast<int>(side) + 1);
}

/// From the lot towards that side.
inline Vec3 Outward(CarMoveRoadSign side) { return std::array{kForward, kRight, -kForward, -kRight}.at(Index(side)); }

/// The way its traffic runs.
inline Vec3 Traffic(CarMoveRoadSign side) { return glm::cross(kUp, Outward(side)); }

/// `point` moved straight across that side until it is level with `lane`.
inline Vec3 OntoLane(CarMoveRoadSign side, Vec3 point, Vec3 lane) {
  return glm::mix(point, lane, glm::notEqual(Outward(side), Vec3{0}));
}

}  // namespace RoadSide
}  // namespace Quarvel
