// The components of this folder that templates may name.
#pragma once

namespace Quarvel {

class ComponentRegistry;

void RegisterPlayComponents(ComponentRegistry& registry);

}  // namespace Quarvel
