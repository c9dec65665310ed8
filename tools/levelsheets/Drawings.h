// Pictures by which to judge the levels, as SVG. Each takes the whole campaign.
#pragma once

#include <string>

#include "levels/Level.h"

namespace Quarvel::Levels {

/// The main figures over the level number.
std::string DrawCurve(const std::vector<Level>& levels);

/// A sheet of lots seen from above.
std::string DrawSamples(const std::vector<Level>& levels);

/// Three lots as the camera shows them at each screen shape, under what the display covers.
std::string DrawFraming(const std::vector<Level>& levels);

}  // namespace Quarvel::Levels
