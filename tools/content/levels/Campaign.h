// All the levels of the main game at once.
#pragma once

#include <functional>

#include "levels/Level.h"

namespace Quarvel::Levels {

/// Calls `work` once for each level number, on all cores and in no set order. Passes on what it throws.
void ForEachLevel(const std::function<void(int number)>& work);

/// Level n is at index n - 1.
std::vector<Level> MakeCampaign();

}  // namespace Quarvel::Levels
