// Values that change over time. Nodes offer the common tweens; `TweenValue` animates anything else.
//
//   card->ScaleTo(1, 0.3f).Eased(Ease::OutBack).RealTime();
//   coin->MoveTo(target, 0.8f).Then([coin] { coin->Destroy(); });
//
// A tween first moves in the frame after it was made, taking its start value then, and ends with its owner.
// For a sequence, await tweens in a routine; to join several, start them all and await the longest.
#pragma once

#include <coroutine>

#include "engine/base/Handle.h"
#include "engine/base/Time.h"

namespace Quarvel {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack };

/// Maps 0..1 to 0..1, with an overshoot for the back eases.
float Eased(Ease ease, float t);

class Tween {
 public:
  /// Called every frame with the eased progress.
  using Apply = std::function<void(float)>;
  enum class Looping { Restart, BackAndForth };

  Tween() = default;
  /// `begin` runs when the tween first moves, and returns what to do with its progress.
  Tween(const Object& owner, float seconds, std::function<Apply()> begin);

  /// Out-quad unless set.
  Tween Eased(Ease ease) const;
  /// Goes on while the game is paused.
  Tween RealTime() const;
  Tween Delay(float seconds) const;
  /// Repeats until stopped.
  Tween Loop(Looping looping = Looping::Restart) const;
  /// Runs when the tween has finished; not when it is stopped or its owner is destroyed.
  Tween Then(Action action) const;

  bool Running() const;
  /// Leaves the value where it is. Safe on an ended tween.
  void Stop() const;

  /// An awaiting routine goes on in the frame in which the tween ends, for whatever reason.
  bool await_ready() const { return !Running(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

  static void StopAll(const Object& owner);
  /// Moves every tween by one frame. Only the Runtime calls this.
  static void AdvanceAll();

  struct State;

 private:
  std::weak_ptr<State> m_state;
};

/// Hands `set` the values between `from` and `to`: floats or vectors.
template <class T, class Setter>
Tween TweenValue(const Object& owner, T from, T to, float seconds, Setter set) {
  return Tween(owner, seconds, [=] { return Tween::Apply([=](float t) { set(from * (1 - t) + to * t); }); });
}

}  // namespace Quarvel
