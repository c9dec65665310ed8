/*
 * Starts the game in one constructor whose order matters: the component names are registered, and
 * the host and the prepare step are in place, before the first scene loads.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "app/DesktopHost.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "host/DontDestroy.h"

namespace Quarvel {

Game::Game(const Options& options) : runtime(static_cast<const Runtime::Options&>(options)) {
  RequireFont();
  RegisterGameComponents(runtime.components);
  DontDestroy::sDebug() = options.debug;
  DesktopHost::Install();
  if (options.prepare) options.prepare(runtime);
  if (!options.firstScene.empty()) World::Instance().LoadScene(options.firstScene);
}

}  // namespace Quarvel
