// Timed sequences that read top to bottom.
//
//   Routine Gate::Open() {
//     co_await arm->RotateTo({0, 0, 80}, 0.5f);
//     co_await Seconds(2);
//     co_await Close();
//   }
//   ...
//   m_opening = Start(Open());
//
// A routine belongs to the component that started it, and ends when that component's node is destroyed or switched
// off. Write routines as member functions that take their arguments by value: a lambda dies before its coroutine does.
#pragma once

#include <coroutine>
#include <exception>

#include "engine/base/Handle.h"
#include "engine/base/Time.h"

namespace Quarvel {

class Component;

/// What a routine can wait for. Make one with the functions below, or await a Tween or another Routine.
struct Wait {
  Clock clock = Clock::Game;
  double until = 0;
  std::int64_t earliestFrame = 0;
  std::function<bool()> condition;

  bool Over() const;

  bool await_ready() const { return condition && Over(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

/// Of game time. Every timed wait lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Goes on at once when the condition already holds; otherwise asks once a frame.
Wait Until(std::function<bool()> condition);

/// A coroutine that has not begun. Hand it to `Component::Start`, or await it in another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ResumeCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().caller;
      }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
  ~Routine() {
    if (m_coroutine) m_coroutine.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    m_coroutine.promise().caller = caller;
    return m_coroutine;
  }
  void await_resume() const {
    if (m_coroutine.promise().error) std::rethrow_exception(m_coroutine.promise().error);
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

  std::coroutine_handle<promise_type> m_coroutine;
};

struct RunningRoutine;

/// Lets the starter stop a routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

  bool Running() const;
  /// Safe on an ended routine, and from inside the routine itself, which then ends at its next wait.
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> m_routine;
};

/// The scheduler's side; game code uses `Component::Start`.
namespace Routines {
RoutineHandle Start(Component& owner, Routine routine);
void ResumeDue();
void DiscardEnded();
int Count();
}  // namespace Routines

}  // namespace Quarvel
