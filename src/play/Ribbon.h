// The shower of coloured ribbons between the last car and the results, in every kind of level.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel::Ribbon {

/// Runs `then` when it is over, unless the scene has been left or the ribbon taken away before.
Handle<Node> Play(Action then);

}  // namespace Quarvel::Ribbon
