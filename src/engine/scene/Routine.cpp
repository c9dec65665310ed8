/*
 * Runs coroutines from a per-run list. Start runs a routine at once up to its first wait; awaiting
 * a Wait stores the suspended coroutine and the wait in the current RunningRoutine, and ResumeDue
 * later continues those whose wait is over. Ending a routine only makes Ended true, and its frames
 * live until DiscardEnded removes the entry.
 */
#include "engine/scene/Routine.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"

namespace Quarvel {

struct RunningRoutine {
  RunningRoutine(Component& component, Routine routine)
      : owner(component),
        deactivations(component.GetNode().m_deactivations),
        outermost(std::move(routine)),
        waiting(outermost.m_coroutine) {}

  // Compares counts instead of asking whether the node is active, since it may have gone off and
  // on again between two checks.
  bool Ended() const { return stopped || !owner || owner->GetNode().m_deactivations != deactivations; }
  void Resume();

  Handle<Component> owner;
  std::uint32_t deactivations;
  bool stopped = false;
  /// Owns the frames of the routines that it awaits, too.
  Routine outermost;
  // The innermost suspended coroutine, which may be one that the outermost awaits. Must stay
  // declared after outermost, from which the constructor initializes it.
  std::coroutine_handle<> waiting;
  Wait wait;
};

namespace {

/// Waits are sums of frame times; this keeps rounding from costing a whole frame.
constexpr double kTimeTolerance = 1e-5;

struct Scheduler {
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  RunningRoutine* current = nullptr;
};

// With 0 seconds the time has already passed, and the frame number alone holds the routine back.
Wait For(Clock clock, float seconds) { return {clock, Time::Now(clock) + seconds - kTimeTolerance, Time::Frame() + 1}; }

}  // namespace

void RunningRoutine::Resume() {
  Scheduler& scheduler = PerRun<Scheduler>();
  // A running routine may start another, so the outer one is put back as current afterwards;
  // otherwise its next wait would be stored in the wrong place.
  RunningRoutine* const interrupted = std::exchange(scheduler.current, this);
  waiting.resume();
  scheduler.current = interrupted;
  if (!outermost.m_coroutine.done()) return;
  stopped = true;
  // Rethrows whatever error the outermost coroutine ended with.
  Guarded([&] { outermost.await_resume(); });
}

bool Wait::Over() const {
  return Time::Now(clock) >= until && Time::Frame() >= earliestFrame && (!condition || condition());
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  RunningRoutine& routine = *PerRun<Scheduler>().current;
  routine.waiting = waiting;
  // Copied, because the Wait may be a temporary, as in Tween::await_suspend.
  routine.wait = *this;
}

Wait Seconds(float seconds) { return For(Clock::Game, seconds); }

Wait RealSeconds(float seconds) { return For(Clock::Real, seconds); }

Wait NextFrame() { return For(Clock::Real, 0); }

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

bool RoutineHandle::Running() const {
  const auto routine = m_routine.lock();
  return routine && !routine->Ended();
}

void RoutineHandle::Stop() {
  if (const auto routine = m_routine.lock()) routine->stopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  // On an inactive node the routine is dropped without having run, and the handle reads as not
  // running.
  if (!owner.GetNode().Active()) return {};
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  PerRun<Scheduler>().routines.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void Routines::ResumeDue() {
  auto& routines = PerRun<Scheduler>().routines;
  // Routines started during the pass lie beyond the count and wait for the next one. They may also
  // reallocate the list, so the loop uses an index and a reference to the routine itself.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& routine = *routines[i];
    if (routine.Ended()) continue;
    try {
      // The catch serves conditions that throw, which ends their routine and lets the others go
      // on.
      if (routine.wait.Over()) routine.Resume();
    } catch (const std::exception& error) {
      routine.stopped = true;
      Log::Write(Log::Level::Error, error.what());
    }
  }
}

// Destroys coroutine frames, so it must not run from inside a routine that has ended.
void Routines::DiscardEnded() {
  std::erase_if(PerRun<Scheduler>().routines, [](const auto& routine) { return routine->Ended(); });
}

int Routines::Count() { return static_cast<int>(PerRun<Scheduler>().routines.size()); }

}  // namespace Quarvel
