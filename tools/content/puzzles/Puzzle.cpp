/*
 * Turns cars into sets of cells, so that overlap is one bitwise test, and compares puzzles by
 * their fleets, wherever each car stands in its lane.
 */
#include "puzzles/Puzzle.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace Quarvel::Puzzles {
namespace {

// A multiset is sorted, as `set_intersection` needs, and counts cars of equal size and lane
// separately.
auto SizesAndLanes(const Puzzle& puzzle, bool mirrored) {
  std::multiset<std::tuple<int, int, int>> fleet;
  for (const Car& car : puzzle.cars) {
    const int row = mirrored ? puzzle.rows - 1 - car.row : car.row;
    fleet.emplace(car.width, car.height, car.Vertical() ? car.column : row);
  }
  return fleet;
}

}  // namespace

Cells Car::Covered() const {
  Cells cells = 0;
  for (int up = 0; up < height; ++up) {
    for (int right = 0; right < width; ++right) cells |= CellAt(row - up, column + right);
  }
  return cells;
}

bool Puzzle::HasRoomFor(const Car& car) const {
  // The bounds come first because CellAt needs a valid shift. The row is the bottom one, so a car
  // 3 high needs row 2 or more.
  if (car.row >= rows || car.row < car.height - 1 || car.column < 0 || car.column > columns - car.width) return false;
  const Cells wanted = car.Covered();
  return std::ranges::none_of(cars, [&](const Car& other) { return (other.Covered() & wanted) != 0; });
}

double Likeness(const Puzzle& first, const Puzzle& second) {
  std::size_t most = 0;
  for (const bool mirrored : {false, true}) {
    std::vector<std::tuple<int, int, int>> twins;
    std::ranges::set_intersection(SizesAndLanes(first, false), SizesAndLanes(second, mirrored),
                                  std::back_inserter(twins));
    most = std::max(most, twins.size());
  }
  // With 9 twins in fleets of 10 and 12, the likeness is 9 / 12 = 0.75.
  return static_cast<double>(most) / std::max(first.cars.size(), second.cars.size());
}

}  // namespace Quarvel::Puzzles
