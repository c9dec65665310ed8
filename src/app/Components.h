// The game's components, by the names that templates use.
#pragma once

namespace Quarvel {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace Quarvel
