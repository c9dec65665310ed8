// Lots drawn as text, for the ones that are written by hand.
#pragma once

#include <string_view>

#include "levels/Layout.h"

namespace Quarvel::Levels {

/// One character to a cell, border included, top row first; blanks and empty lines are skipped.
///
///     .----.     .    nothing                 - |   a wall piece along x, along z
///     |AAA*.     *    an obstacle             A-z   a car: a block of one letter, 2 by 3, 4 or 5
///     |AAA..     0-9  a pedestrian's route: a straight run of one digit, walked from its left or lower end
///     .1111.
///
/// Cars that do not touch may share a letter. Throws `std::invalid_argument` for anything else.
Layout ParsePicture(std::string_view picture);

}  // namespace Quarvel::Levels
