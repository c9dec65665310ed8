/*
 * Each delayed or repeated call becomes a routine of the component passed in, timed by the real
 * clock.
 */
#include "core/MyBehaviourExt.h"

#include "engine/assets/Assets.h"

namespace Quarvel::MyBehaviourExt {
namespace {

// The loop has no exit of its own, so it runs until its routine is stopped from outside.
Routine Repeat(float interval, Action callback) {
  for (;;) {
    callback();
    co_await RealSeconds(interval);
  }
}

}  // namespace

// An empty callback starts nothing and yields an empty handle.
RoutineHandle DelayRun(Component& component, float seconds, Action callback) {
  return callback ? component.After(seconds, std::move(callback), Clock::Real) : RoutineHandle{};
}

RoutineHandle DelayOneFrameRun(Component& component, Action callback) {
  return DelayRun(component, 0, std::move(callback));
}

RoutineHandle RepeatRun(Component& component, float interval, Action callback) {
  return component.Start(Repeat(interval, std::move(callback)));
}

std::optional<std::string> SyncLoadText(std::string_view textPath) { return Assets::LoadText(textPath); }

}  // namespace Quarvel::MyBehaviourExt
