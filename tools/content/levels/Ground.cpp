#include "levels/Ground.h"

#include <algorithm>

namespace Quarvel::Levels {
namespace {

constexpr int kNarrowestFloor = 8;
constexpr int kWidestFloor = 24;

// Long enough that a pedestrian is out of any one lane for half the time.
constexpr int kShortestRoute = 7;
constexpr int kLongestRoute = 11;
constexpr float kChanceOfBorderRoute = 0.4f;
constexpr int kPlacingAttempts = 20;

Cell FloorOf(const Plan& plan, float area) {
  const int width = static_cast<int>(std::lround(std::sqrt(area * plan.proportion)));
  const int x = std::clamp(width, kNarrowestFloor, kWidestFloor);
  return {x, std::max(kNarrowestFloor, static_cast<int>(std::lround(area / x)))};
}

Axis AnyAxis(Random& random) { return random.Chance(0.5f) ? kHorizontal : kVertical; }

Route AnyRoute(const Layout& layout, Random& random) {
  const Axis axis = AnyAxis(random);
  const int span = layout.FloorSize()[axis];
  const int depth = layout.FloorSize()[Across(axis)];
  const int length = random.Int(kShortestRoute, std::min(kLongestRoute, span));
  const int along = random.Int(1, span - length + 1);
  // Inside, there must be room for a car on either hand.
  const int across = random.Chance(kChanceOfBorderRoute) ? random.Int(0, 1) * (depth + 1)
                                                         : random.Int(kSmallCar + 1, depth - kSmallCar);
  return {OnAxis(axis, along, across), axis, length, random.Chance(0.5f)};
}

/// Two pedestrians in one lane could take turns at blocking it, and two who meet would walk through each other.
bool Interfere(const Route& a, const Route& b) {
  const auto near = [&](Axis axis) {
    return a.start[axis] <= b.At(b.length - 1)[axis] + 1 && b.start[axis] <= a.At(a.length - 1)[axis] + 1;
  };
  return near(a.axis) && (a.axis == b.axis || near(b.axis));
}

void AddRoutes(Layout& layout, int count, Random& random) {
  for (int attempt = 0; attempt < kPlacingAttempts && std::ssize(layout.routes) < count; ++attempt) {
    const Route route = AnyRoute(layout, random);
    if (std::ranges::none_of(layout.routes, [&](const Route& other) { return Interfere(route, other); })) {
      layout.routes.push_back(route);
    }
  }
}

void AddObstacles(Layout& layout, int count, Random& random) {
  const Site site(layout);
  for (int attempt = 0; attempt < kPlacingAttempts && std::ssize(layout.obstacles) < count; ++attempt) {
    const Cell cell{random.Int(1, layout.FloorSize().x), random.Int(1, layout.FloorSize().y)};
    // Two in one lane would leave a stretch between them where no car can be parked.
    const auto inLine = [&](Cell other) { return std::abs(other.x - cell.x) < 2 || std::abs(other.y - cell.y) < 2; };
    if (site.IsEmpty(cell) && std::ranges::none_of(layout.obstacles, inLine)) layout.obstacles.push_back(cell);
  }
}

/// The walled stretches of the two sides along `axis`. No lane is closed at both ends.
std::vector<Stretch> Stretches(Fence fence, Axis axis, int span, bool leads, Random& random) {
  const Way side = random.Pick(kWays);
  const Way opposite = side == kIncreasing ? kDecreasing : kIncreasing;
  const int third = span / 3;
  switch (fence) {
    case Fence::kOpen:
      return {};
    case Fence::kOneSide:
      if (!leads) return {};
      [[fallthrough]];
    case Fence::kTwoSides:
      return {{axis, side, 1, span}};
    case Fence::kCorners:
      return {{axis, side, 1, third}, {axis, opposite, span - third + 1, span}};
    case Fence::kMiddles:
      return {{axis, side, third, span - third + 1}};
    case Fence::kDashes:
      break;
  }
  std::vector<Stretch> dashes;
  for (int from = random.Int(1, 3); from < span; from = dashes.back().to + random.Int(3, 4)) {
    dashes.push_back({axis, dashes.size() % 2 ? opposite : side, from, from + random.Int(2, 4)});
  }
  return dashes;
}

}  // namespace

Site PrepareGround(const Plan& plan, float area, Random& random) {
  Layout layout{.size = FloorOf(plan, area) + 2};
  AddRoutes(layout, plan.pedestrians, random);
  AddObstacles(layout, plan.obstacles, random);
  Site site(layout);
  const Axis leading = AnyAxis(random);
  for (const Axis axis : {kHorizontal, kVertical}) {
    for (const Stretch& stretch : Stretches(plan.fence, axis, layout.FloorSize()[axis], axis == leading, random)) {
      site.Build(site.WallsFor(stretch));
    }
  }
  return site;
}

}  // namespace Quarvel::Levels
