// One car of a grid puzzle, as its level file gives it.
#pragma once

namespace Quarvel::Hrd {

struct CarItem {
  int width = 0;         ///< Columns.
  int height = 0;        ///< Rows.
  int valueFromTMX = 0;  ///< One of the car codes of `TMXTile`.
  int rowIndex = 0;      ///< Its bottom row; row 0 is the far one.
  int columnIndex = 0;   ///< Its left column.

  bool operator==(const CarItem&) const = default;
};

}  // namespace Quarvel::Hrd
