// A lot as the level maker sees it: what stands in which cell before the first move.
//
// Cells count from the lot's lower-left corner, x to the right and y towards the top (the world's z). The outermost
// cells are the border, where the walls stand; the cells inside them are the floor.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Quarvel::Levels {

using Cell = glm::ivec2;

/// Also the index of that coordinate in a `Cell`.
enum Axis { kHorizontal, kVertical };

inline Axis Across(Axis axis) { return axis == kHorizontal ? kVertical : kHorizontal; }

/// `along` on the axis and `across` on the other.
inline Cell OnAxis(Axis axis, int along, int across) {
  return axis == kHorizontal ? Cell{along, across} : Cell{across, along};
}

// In cells.
inline constexpr int kCarWidth = 2;
inline constexpr int kSmallCar = 3;
inline constexpr int kMidCar = 4;
inline constexpr int kBigCar = 5;

struct ParkedCar {
  Cell corner{0};  ///< Its lower-left cell.
  Axis axis = kHorizontal;
  int length = kSmallCar;

  Cell Size() const { return OnAxis(axis, length, kCarWidth); }
};

/// One piece, a cell long.
struct Wall {
  Cell cell{0};
  Axis axis = kHorizontal;
};

/// A pedestrian's straight walk, with a waypoint in every cell.
struct Route {
  Cell start{0};
  Axis axis = kHorizontal;
  int length = 1;
  bool startsAtFarEnd = false;

  Cell Size() const { return OnAxis(axis, length, 1); }
  Cell At(int index) const { return start + OnAxis(axis, index, 0); }
};

struct Layout {
  /// Puts the cars of level 1 on the rows where the tutorial looks for them.
  static constexpr Cell kUsualOrigin{20, 34};

  Cell size{0};                ///< With the border.
  Cell origin = kUsualOrigin;  ///< The world cell (x, z) of the lower-left corner.
  std::vector<ParkedCar> cars;
  std::vector<Wall> walls;
  std::vector<Cell> obstacles;
  std::vector<Route> routes;

  Cell FloorSize() const { return size - 2; }

  /// The world point at `height` over a place given in cells from the lower-left corner.
  Vec3 World(Vec2 place, float height = 0) const { return {origin.x + place.x, height, origin.y + place.y}; }
  Vec3 Center() const { return World(Vec2{size} / 2.0f); }

  /// The share of the floor that cars cover.
  float Cover() const {
    int cells = 0;
    for (const ParkedCar& car : cars) cells += car.length * kCarWidth;
    return static_cast<float>(cells) / static_cast<float>(FloorSize().x * FloorSize().y);
  }
};

}  // namespace Quarvel::Levels
