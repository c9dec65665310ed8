#include "app/Game.h"

#include "app/Components.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace Quarvel {

Game::Game(const Options& options) : runtime(options) {
  RequireFont();
  RegisterGameComponents(runtime.components);
  if (options.prepare) options.prepare(runtime);
  if (!options.firstScene.empty()) World::Instance().LoadScene(options.firstScene);
}

}  // namespace Quarvel
