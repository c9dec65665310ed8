// The looping decorations of the lot themes and the cities, by the names that templates use.
#pragma once

namespace Quarvel {

class ComponentRegistry;

void RegisterDecorations(ComponentRegistry& registry);

}  // namespace Quarvel
