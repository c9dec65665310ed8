/*
 * Turns a drawn lot into a Layout in one pass over its cells, from the bottom row up and from left
 * to right. That order makes the first cell met of a block its lower-left corner, which TakeBlock
 * relies on. The rows double as a scratch pad: a car or route is blanked as it is read, so the
 * scan passes over its other cells later. A sign or shape that cannot be read ends the parse with
 * an exception.
 */
#include "levels/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quarvel::Levels {
namespace {

constexpr char kEmpty = '.';

/// Bottom row first.
using Rows = std::vector<std::string>;

Rows SplitRows(std::string_view picture) {
  Rows rows;
  std::istringstream lines{std::string{picture}};
  for (std::string line; std::getline(lines, line);) {
    std::erase(line, ' ');
    if (!line.empty()) rows.insert(rows.begin(), line);
  }
  const auto ragged = [&](const std::string& row) { return row.size() != rows.front().size(); };
  // No rows must be ruled out first, since `ragged` reads the front one.
  if (rows.empty() || std::ranges::any_of(rows, ragged)) throw std::invalid_argument("a lot must be a rectangle");
  return rows;
}

[[noreturn]] void Reject(char sign, Cell cell, std::string_view reason) {
  throw std::invalid_argument(fmt::format("'{}' at cell ({}, {}) {}", sign, cell.x, cell.y, reason));
}

/// Erases the block of one sign whose lower-left cell is `corner`, and returns its size.
Cell TakeBlock(Rows& rows, Cell corner) {
  const char sign = rows[corner.y][corner.x];
  Cell end = corner;
  while (end.x < std::ssize(rows[corner.y]) && rows[corner.y][end.x] == sign) ++end.x;
  while (end.y < std::ssize(rows) && rows[end.y][corner.x] == sign) ++end.y;
  // The bottom row and left column alone set the size, so a gap elsewhere in the block shows up
  // only here.
  for (int y = corner.y; y < end.y; ++y) {
    for (int x = corner.x; x < end.x; ++x) {
      if (std::exchange(rows[y][x], kEmpty) != sign) Reject(sign, corner, "is not a full block");
    }
  }
  return end - corner;
}

void ReadBlock(Rows& rows, Cell corner, Layout& layout) {
  const char sign = rows[corner.y][corner.x];
  const Cell size = TakeBlock(rows, corner);
  // A tie counts as horizontal, which makes a lone digit a route of length 1 along x.
  const Axis axis = size.x >= size.y ? kHorizontal : kVertical;
  const int length = size[axis];
  const int width = size[Across(axis)];
  if (std::isdigit(sign)) {
    if (width != 1) Reject(sign, corner, "is not a straight route");
    layout.routes.push_back({corner, axis, length});
  } else {
    // Two cars of one letter set end to end read as one block and fail here: 3 and 3 give a length
    // of 6.
    if (width != kCarWidth || length < kSmallCar || length > kBigCar) Reject(sign, corner, "is not the size of a car");
    layout.cars.push_back({corner, axis, length});
  }
}

void ReadCell(Rows& rows, Cell cell, Layout& layout) {
  const char sign = rows[cell.y][cell.x];
  if (sign == '-' || sign == '|') {
    layout.walls.push_back({cell, sign == '-' ? kHorizontal : kVertical});
  } else if (sign == '*') {
    layout.obstacles.push_back(cell);
  } else if (std::isalnum(static_cast<unsigned char>(sign))) {
    ReadBlock(rows, cell, layout);
  } else if (sign != kEmpty) {
    Reject(sign, cell, "means nothing");
  }
}

}  // namespace

Layout ParsePicture(std::string_view picture) {
  Rows rows = SplitRows(picture);
  Layout layout{.size = {rows.front().size(), rows.size()}};
  for (int y = 0; y < layout.size.y; ++y) {
    for (int x = 0; x < layout.size.x; ++x) ReadCell(rows, {x, y}, layout);
  }
  return layout;
}

}  // namespace Quarvel::Levels
