// The background music: a light swing tune in C major.
#pragma once

#include "sounds/Track.h"

namespace Quarvel::Sounds {

/// One time through, ready to be looped.
Track Music();

}  // namespace Quarvel::Sounds
