// The WAV file format, as far as the game needs it: one channel of 16-bit samples.
#pragma once

#include <string>

#include "sounds/Track.h"

namespace Quarvel::Sounds {

/// The bytes of the file.
std::string EncodeWav(const Track& track);

}  // namespace Quarvel::Sounds
