// The components of this folder, by the names that templates use.
#pragma once

namespace Quarvel {

class ComponentRegistry;

void RegisterCityComponents(ComponentRegistry& registry);

}  // namespace Quarvel
