/*
 * Guards the single running game through one pointer and fixes the order of its start, frames and
 * end. The pointer is set in the constructor's body and cleared at the very end of the destructor,
 * so `Instance` works during frames, node destruction and clean-ups.
 */
#include "engine/Runtime.h"

#include "engine/assets/Assets.h"
#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace Quarvel {
namespace {

Runtime* running = nullptr;
std::vector<Action> cleanUps;

Store OpenStore(const std::filesystem::path& folder) {
  // `store` is the first member to be initialised, so a second game fails before it opens a save.
  if (running) throw std::logic_error("a game is already running in this process");
  return folder.empty() ? Store() : Store(folder);
}

}  // namespace

void Detail::AtEndOfRun(std::function<void()> cleanUp) {
  Runtime::Instance();
  cleanUps.push_back(std::move(cleanUp));
}

Runtime::Runtime(Options options)
    : store(OpenStore(options.dataFolder)), random(options.seed), m_options(std::move(options)) {
  running = this;
}

Runtime::~Runtime() {
  leaving();
  World& world = World::Instance();
  world.Root().DestroyChildren();
  Routines::DiscardEnded();
  world.FreeDestroyed();
  // Last in, first out. Each clean-up leaves the list before it runs, since it may add another.
  while (!cleanUps.empty()) {
    const Action cleanUp = std::move(cleanUps.back());
    cleanUps.pop_back();
    cleanUp();
  }
  store.Commit();
  running = nullptr;
}

Runtime& Runtime::Instance() {
  if (!running) throw std::logic_error("no game is running");
  return *running;
}

void Runtime::Frame(double realSeconds) {
  World& world = World::Instance();
  Time::Advance(realSeconds, !Cover());
  frameBegan();
  host.DeliverPending();
  Assets::CompleteLoads();
  world.RunFirstFrames();
  Input::Dispatch();
  // Taps may have created components, which need their first frame before the physics steps.
  world.RunFirstFrames();
  Physics::CatchUp();
  world.Run(Component::Phase::Frame, Cover());
  Tween::AdvanceAll();
  Routines::ResumeDue();
  world.RunFirstFrames();
  world.Run(Component::Phase::LateFrame, Cover());
  Routines::DiscardEnded();
  world.FreeDestroyed();
  store.Commit();
}

void Runtime::SetScreenSize(glm::ivec2 size) {
  m_options.screenSize = glm::max(size, 1);
  Canvas::FitAll();
}

}  // namespace Quarvel
