/*
 * Derives a component's running state from its creation, its own switch and its node, and calls
 * the callbacks when that state changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Quarvel {
namespace {

// The arguments are taken by value, as the coroutine outlives the call that made it.
Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  if (action) action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  UpdateRunning();
}

RoutineHandle Component::After(float seconds, Action action, Clock clock) {
  return Start(CallAfter(clock == Clock::Game ? Seconds(seconds) : RealSeconds(seconds), std::move(action)));
}

void Component::Create() {
  if (!Alive()) return;
  m_created = true;
  Guarded([this] { OnCreate(); });
}

void Component::UpdateRunning() {
  const bool running = m_created && m_enabled && m_node->Active();
  if (running == m_running) return;
  // Set before the callback, so that an OnEnable that disables its own component gets a matching
  // OnDisable.
  m_running = running;
  if (running && !m_started) World::Instance().m_awaitingFirstFrame.emplace_back(this);
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
  UpdateRunning();
  if (m_created) Guarded([this] { OnDestroy(); });
}

}  // namespace Quarvel
