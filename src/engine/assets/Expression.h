// The ${...} of templates (see docs/templates.md).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quarvel {

/// A variable's text, or null when there is none of that name.
using VariableLookup = std::function<const std::string*(std::string_view)>;

/// Replaces every ${...} of `text` by its value. Throws std::invalid_argument for a faulty expression.
std::string Interpolate(std::string_view text, const VariableLookup& lookup);

/// Anything but empty, "0" and "false".
bool IsTrue(std::string_view text);

}  // namespace Quarvel
