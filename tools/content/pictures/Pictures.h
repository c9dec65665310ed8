// Sprites that are rendered from the game's own models, such as the skins in the shop (see docs/models.md).
#pragma once

#include "view/Studio.h"

namespace Quarvel {

/// Brings the folder `out` up to date with the lists in the asset folder `lists`, and returns how many pictures it had
/// to render for that.
int MakePictures(Studio& studio, std::string_view lists, const std::filesystem::path& out);

}  // namespace Quarvel
