/*
 * Lays pictures out left to right, then downwards, on one white bitmap, and makes smaller copies
 * of pictures by averaging.
 */
#include "view/Sheet.h"

namespace Quarvel {

// Rounds up: 5 pictures give 3 columns, and so 2 rows.
int ColumnsFor(std::size_t count) { return static_cast<int>(std::ceil(std::sqrt(count))); }

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns) {
  if (pictures.empty()) throw std::invalid_argument("a contact sheet needs pictures");
  if (columns <= 0) columns = ColumnsFor(pictures.size());
  const int count = static_cast<int>(pictures.size());
  const glm::ivec2 cell = pictures.front().size;
  // The division rounds the rows up: 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows.
  Bitmap sheet{cell * glm::ivec2{columns, (count + columns - 1) / columns}};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.size.x) * sheet.size.y, glm::u8vec4{255});
  for (int i = 0; i < count; ++i) {
    // Checked before copying, because the row offsets below are worked out from `cell`.
    if (pictures[i].size != cell) throw std::invalid_argument("the pictures of a contact sheet differ in size");
    for (int y = 0; y < cell.y; ++y) {
      std::copy_n(&pictures[i].pixels[static_cast<std::size_t>(y) * cell.x], cell.x,
                  &sheet.At(i % columns * cell.x, i / columns * cell.y + y));
    }
  }
  return sheet;
}

Bitmap Shrunk(const Bitmap& picture, int factor) {
  if (factor <= 1) return picture;
  Bitmap small{picture.size / factor};
  small.pixels.resize(static_cast<std::size_t>(small.size.x) * small.size.y);
  for (int y = 0; y < small.size.y; ++y) {
    for (int x = 0; x < small.size.x; ++x) {
      // Wider than a pixel's 8 bits: four white pixels already add up to 1020 in each channel.
      glm::uvec4 sum{0};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) sum += glm::uvec4(picture.At(x * factor + dx, y * factor + dy));
      }
      small.At(x, y) = glm::u8vec4(sum / static_cast<unsigned>(factor * factor));
    }
  }
  return small;
}

}  // namespace Quarvel
