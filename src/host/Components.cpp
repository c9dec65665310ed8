/*
 * Enters the host's three components in the registry, so that a scene can name them by these
 * texts.
 */
#include "host/Components.h"

#include "engine/scene/Instantiate.h"
#include "host/DontDestroy.h"
#include "host/MyHttp.h"
#include "host/MyIconAd.h"

namespace Quarvel {

void RegisterHostComponents(ComponentRegistry& registry) {
  registry.Add<DontDestroy>("DontDestroy");
  registry.Add<MyHttp>("MyHttp");
  registry.Add<MyIconAd>("MyIconAd");
}

}  // namespace Quarvel
