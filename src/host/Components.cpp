#include "host/Components.h"

#include "engine/scene/Instantiate.h"
#include "host/DontDestroy.h"
#include "host/MyHttp.h"

namespace Quarvel {

void RegisterHostComponents(ComponentRegistry& registry) {
  registry.Add<DontDestroy>("DontDestroy");
  registry.Add<MyHttp>("MyHttp");
}

}  // namespace Quarvel
