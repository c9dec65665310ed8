// Addresses and identifiers of the online services, from the environment (see docs/online.md). All are empty unless
// set, and the game sends nothing to an empty address.
#pragma once

#include <string>
#include <string_view>

namespace Quarvel::OnlineSettings {

/// The value of QUARVEL_`name`, which is put in capitals.
std::string Read(std::string_view name);
/// A service's address followed by `path`; empty when the address is not set.
std::string Address(std::string_view name, std::string_view path);

}  // namespace Quarvel::OnlineSettings
