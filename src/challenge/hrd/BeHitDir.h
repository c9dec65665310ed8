// The four ways across the board, and the cells that they lead through.
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace Quarvel::Hrd {

/// Row 0 is the far row, column 0 the left one.
struct Cell {
  int row = 0;
  int column = 0;

  bool operator==(const Cell&) const = default;
};

/// Of a move, or of the push that ends it.
enum class BeHitDir { LeftToRight, RightToLeft, UpToDown, DownToUp };

constexpr bool IsHorizontal(BeHitDir dir) { return dir == BeHitDir::LeftToRight || dir == BeHitDir::RightToLeft; }

constexpr Cell Stepped(Cell from, BeHitDir dir, int cells = 1) {
  constexpr std::array<Cell, 4> kSteps{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
  const Cell step = kSteps[static_cast<int>(dir)];
  return {from.row + step.row * cells, from.column + step.column * cells};
}

/// A cell's near left corner, in the board's own space.
inline Vec3 CornerOf(Cell cell) { return {cell.column, 0, -cell.row}; }

inline Vec3 VectorOf(BeHitDir dir) { return CornerOf(Stepped({}, dir)); }

}  // namespace Quarvel::Hrd
