#include "screens/Components.h"

#include "engine/scene/Instantiate.h"
#include "screens/App.h"

namespace Quarvel {

void RegisterScreensComponents(ComponentRegistry& registry) { registry.Add<App>("App"); }

}  // namespace Quarvel
