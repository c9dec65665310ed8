// A grid puzzle as the tools see it: the board, the cars on it and the exit. Row 0 is the far row.
#pragma once

#include <cstdint>
#include <vector>

namespace Quarvel::Puzzles {

/// A set of cells: bit `row * kMaxSide + column`.
using Cells = std::uint64_t;
inline constexpr int kMaxSide = 8;

constexpr Cells CellAt(int row, int column) { return Cells{1} << (row * kMaxSide + column); }

struct Car {
  int row = 0;     ///< The bottom one.
  int column = 0;  ///< The left one.
  int width = 1;
  int height = 1;
  bool ambulance = false;

  bool Vertical() const { return height >= width; }
  Cells Covered() const;
  bool operator==(const Car&) const = default;
};

struct Puzzle {
  int rows = 0;
  int columns = 0;
  int exitRow = 0;
  int exitColumn = 0;  ///< Where the ambulance's right end must stop.
  std::vector<Car> cars;

  /// Whether the car lies on the board and on free cells.
  bool HasRoomFor(const Car& car) const;
  bool operator==(const Puzzle&) const = default;
};

/// From 0 to 1: the share of cars that have a twin of their size in the same lane of the other puzzle, or of its mirror
/// image. At 1 the two may be one puzzle at different stages.
double Likeness(const Puzzle& first, const Puzzle& second);

}  // namespace Quarvel::Puzzles
