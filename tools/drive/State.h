// The answer to the driver's `state` command (see docs/driver.md).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Quarvel {

class Driver;

namespace State {

nlohmann::json Describe(const Driver& driver);

/// The slots of the shown city; a locked one has the state -1.
nlohmann::json Buildings();

}  // namespace State
}  // namespace Quarvel
