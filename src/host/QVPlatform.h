// The editions of the game. The edition selects the server's endpoint names and the ad units.
#pragma once

#include <string_view>

namespace Quarvel {

enum class QVPlatform { BrisvaleEd, TondrelEd, MirkoshEd, IOS, VIVO };

/// Both throw for anything but the three editions.
namespace QVPlatformExt {
std::string_view GetPlatformKey(QVPlatform platform);
std::string_view GetPlatformName(QVPlatform platform);
}  // namespace QVPlatformExt

}  // namespace Quarvel
