// The driver's command language (see docs/driver.md).
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace Quarvel {

class Driver;

/// Carries out one line and answers with one line of JSON. A bad command does nothing and answers with an error.
std::string Execute(Driver& driver, const std::string& line);

/// "720x1280". Throws for anything else.
glm::ivec2 ParseScreenSize(const std::string& text);

}  // namespace Quarvel
