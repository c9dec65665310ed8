/*
 * Looks an edition's key and name up in one table, with the enumerator as the index.
 */
#include "host/QVPlatform.h"

#include <array>
#include <stdexcept>

namespace Quarvel::QVPlatformExt {
namespace {

struct Edition {
  std::string_view key;
  std::string_view name;
};

// Must keep the order of `QVPlatform`.
constexpr std::array<Edition, 3> kEditions{{{"wx_brsv", "Brisvale"}, {"wx_tndl", "Tondrel"}, {"wx_mk", "Mirkosh"}}};

const Edition& EditionOf(QVPlatform platform, const char* problem) {
  // Unsigned, so the one check below also catches negative values; IOS, at 3, is the first to
  // throw.
  const auto index = static_cast<std::size_t>(platform);
  if (index >= kEditions.size()) throw std::invalid_argument(problem);
  return kEditions[index];
}

}  // namespace

std::string_view GetPlatformKey(QVPlatform platform) { return EditionOf(platform, "=====> 其他平台 待定").key; }

std::string_view GetPlatformName(QVPlatform platform) { return EditionOf(platform, "=====> 其他平台名字 待定").name; }

}  // namespace Quarvel::QVPlatformExt
