// A picture in memory, and its PNG file.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/Math.h"

namespace Quarvel {

struct Bitmap {
  glm::ivec2 size{0};
  /// Top row first.
  std::vector<glm::u8vec4> pixels;

  /// From the top left.
  glm::u8vec4& At(int x, int y) { return pixels[y * size.x + x]; }
  glm::u8vec4 At(int x, int y) const { return pixels[y * size.x + x]; }

  /// Both throw an error that names the file. Saving makes the file's folder.
  static Bitmap Load(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file) const;
};

}  // namespace Quarvel
