// Delayed calls. They count real time, so they go on while the game is paused, and they end with their component.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace Quarvel::MyBehaviourExt {

RoutineHandle DelayRun(Component& component, float seconds, Action callback);
RoutineHandle DelayOneFrameRun(Component& component, Action callback);
/// At once, and then after every `interval` seconds.
RoutineHandle RepeatRun(Component& component, float interval, Action callback);

std::optional<std::string> SyncLoadText(std::string_view textPath);

/// The T on the same node, added when missing.
template <class T>
T& GetOrAddComponent(const Component& component) {
  T* found = component.GetNode().Get<T>();
  return found ? *found : component.GetNode().Add<T>();
}

}  // namespace Quarvel::MyBehaviourExt
