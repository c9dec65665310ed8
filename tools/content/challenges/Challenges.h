// Makes the challenges of both kinds, with their limits and medals. See docs/challenges.md.
#pragma once

#include <functional>
#include <string>

#include "challenges/Catalogue.h"

namespace Quarvel::Challenges {

/// Takes a file's path below the content folder, and its text.
using Output = std::function<void(const std::string& path, const std::string& text)>;

/// The catalogue, every challenge's file, the lots' solutions and their camera table.
void MakeChallenges(const Output& output);

}  // namespace Quarvel::Challenges
