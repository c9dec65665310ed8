/*
 * Adds three component types by name, then passes the same registry to seven functions that add
 * their own. The string given to Add is the word a template writes, so a name changed here must
 * change in the templates that use it as well.
 */
#include "app/Components.h"

#include "app/HostButton.h"
#include "app/HostPage.h"
#include "app/VideoCard.h"
#include "challenge/Components.h"
#include "city/Components.h"
#include "core/Components.h"
#include "engine/scene/Instantiate.h"
#include "host/Components.h"
#include "play/Components.h"
#include "play/decorations/Components.h"
#include "screens/Components.h"

namespace Quarvel {

void RegisterGameComponents(ComponentRegistry& registry) {
  registry.Add<HostButton>("HostButton");
  registry.Add<HostPage>("HostPage");
  registry.Add<VideoCard>("VideoCard");

  // One call for each folder, which keeps its own list.
  RegisterHostComponents(registry);
  RegisterCoreComponents(registry);
  RegisterPlayComponents(registry);
  RegisterDecorations(registry);
  RegisterScreensComponents(registry);
  RegisterCityComponents(registry);
  RegisterChallengeComponents(registry);
}

}  // namespace Quarvel
