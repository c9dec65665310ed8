// The answer to the driver's `state` command (see docs/driver.md).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Quarvel {

class Driver;

namespace State {

nlohmann::json Describe(const Driver& driver);

}  // namespace State
}  // namespace Quarvel
