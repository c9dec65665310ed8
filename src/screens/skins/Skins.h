// What the shop and the sign-in do alike with a skin.
#pragma once

#include "save/SkinInfo.h"

namespace Quarvel::Skins {

/// Selects the skin, and dresses the running level in it.
void Wear(SkinType type, int id);

}  // namespace Quarvel::Skins
