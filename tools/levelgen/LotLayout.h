// One try at a random lot: border walls with openings, obstacles, and cars slid in from the openings until stopped.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "levelgen/Settings.h"

namespace Quarvel::LevelGen {

/// Cell codes by row, then column; rows grow downwards.
using Grid = std::vector<std::vector<int>>;

inline constexpr int kEmpty = 0;
inline constexpr int kFirstCar = 33;  ///< Plus the `ProduceType`, written at a car's bottom left cell only.
inline constexpr int kHorWall = 40;
inline constexpr int kVertWall = 41;
inline constexpr int kObstacle = 49;

enum class ProduceType { SmallDown, SmallRight, MiddleDown, MiddleRight, BigDown, BigRight };
enum class PointUseType { UpToDown, DownToUp, LeftToRight, RightToLeft };

/// An opening two cells wide, through which cars slide in.
struct Point {
  int x = 0;  ///< Row.
  int y = 0;  ///< Column.
  PointUseType useType{};
  int limitValue = -1;  ///< The row or column of the nearest obstacle in the lane, if there is one.

  bool operator==(const Point&) const = default;
};

struct LotLayout {
  Grid mapState;
  int produceCarNums = 0;
};

/// The entries of a lot: those of the top border first, then bottom, left and right.
std::vector<Point> FindEntries(const Grid& lot);

/// Nothing when the border came out with fewer than two entries.
std::optional<LotLayout> TryLayout(const Settings& settings, Random& random);

}  // namespace Quarvel::LevelGen
