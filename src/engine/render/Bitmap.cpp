#include "engine/render/Bitmap.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#include <stb_image_write.h>

namespace Quarvel {

constexpr int kChannels = 4;

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  Bitmap bitmap;
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
      stbi_load(file.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, kChannels), stbi_image_free);
  if (!bytes) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), stbi_failure_reason()));
  const auto* first = reinterpret_cast<const glm::u8vec4*>(bytes.get());
  bitmap.pixels.assign(first, first + std::ptrdiff_t{bitmap.size.x} * bitmap.size.y);
  return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
  std::error_code showsAsAFailedWrite;
  std::filesystem::create_directories(file.parent_path(), showsAsAFailedWrite);
  if (!stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(), size.x * kChannels)) {
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
}

}  // namespace Quarvel
