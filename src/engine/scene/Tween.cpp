/*
 * Advances all tweens of a run from one shared list that owns their State. A Tween is a weak
 * handle on such a State, so its setters do nothing once the State is gone. AdvanceAll adds the
 * frame time to each running tween, which calls begin once its delay is over, then apply with the
 * eased share. Stopping only sets a flag, and the entries are erased after the pass.
 */
#include "engine/scene/Tween.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Routine.h"

namespace Quarvel {

struct Tween::State {
  bool Running() const { return !ended && owner; }
  void Advance();
  float LoopProgress() const;

  Handle<const Object> owner;
  float seconds = 0;
  std::function<Apply()> begin;
  std::int64_t madeInFrame = Time::Frame();
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  std::optional<Looping> looping;
  std::vector<Action> whenFinished;
  Apply apply;
  double elapsed = 0;  ///< Below zero during the delay.
  bool ended = false;
};

namespace {

constexpr double kTimeTolerance = 1e-5;
constexpr float kOvershoot = 1.70158f;  // Overshoots by a tenth.

using Tweens = std::vector<std::shared_ptr<Tween::State>>;

}  // namespace

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack:
      // InBack turned about the middle: at 0.5 InBack gives about -0.088, so this gives about
      // 1.088.
      return 1 - Eased(Ease::InBack, 1 - t);
  }
  return t;
}

float Tween::State::LoopProgress() const {
  // Back and forth over 2 seconds, an elapsed time of 3 is 1.5 rounds and reads as 0.5 on the way
  // back. Callers make sure that seconds is above 0.
  const auto rounds = static_cast<float>(std::fmod(elapsed / seconds, looping == Looping::BackAndForth ? 2 : 1));
  return rounds > 1 ? 2 - rounds : rounds;
}

void Tween::State::Advance() {
  const float delta = Time::Delta(clock);
  // A tween made in this frame starts with the next one, and while its clock stands still it does
  // not even begin.
  if (madeInFrame == Time::Frame() || delta == 0) return;
  elapsed += delta;
  // Time past the end of the delay is kept: a delay of 0.1 with frames of 0.04 begins at 0.02.
  if (elapsed < 0) return;

  // Left until the delay is over, so that the start value is the one the property has by then.
  if (!apply) apply = begin();
  // A loop of zero length fails the first test and finishes like any other tween, which avoids a
  // division by zero.
  if ((looping && seconds > 0) || elapsed < seconds - kTimeTolerance) {
    apply(Quarvel::Eased(ease, LoopProgress()));
    return;
  }
  // Set before the callbacks, which therefore see the tween as no longer running. The final share
  // bypasses the ease and is exactly 1.
  ended = true;
  apply(1);
  for (const Action& action : whenFinished) Guarded(action);
}

Tween::Tween(const Object& owner, float seconds, std::function<Apply()> begin) {
  m_state = PerRun<Tweens>().emplace_back(std::make_shared<State>(State{owner, seconds, std::move(begin)}));
}

Tween Tween::Eased(Ease ease) const {
  if (const auto state = m_state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::RealTime() const {
  if (const auto state = m_state.lock()) state->clock = Clock::Real;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // The delay is stored as negative elapsed time, so a second call replaces the first instead of
  // adding to it.
  if (const auto state = m_state.lock()) state->elapsed = -seconds;
  return *this;
}

Tween Tween::Loop(Looping looping) const {
  if (const auto state = m_state.lock()) state->looping = looping;
  return *this;
}

Tween Tween::Then(Action action) const {
  if (const auto state = m_state.lock(); state && action) state->whenFinished.push_back(std::move(action));
  return *this;
}

bool Tween::Running() const {
  const auto state = m_state.lock();
  return state && state->Running();
}

void Tween::Stop() const {
  // The property stays where it is, and the actions given to Then do not run.
  if (const auto state = m_state.lock()) state->ended = true;
}

void Tween::await_suspend(std::coroutine_handle<> waiting) const {
  // The wait ends however the tween does: finished, stopped, or without its owner.
  Until([tween = *this] { return !tween.Running(); }).await_suspend(waiting);
}

void Tween::StopAll(const Object& owner) {
  // Only flags the states, since erasing here could disturb an AdvanceAll in progress; the |=
  // keeps ended tweens ended.
  for (const auto& state : PerRun<Tweens>()) state->ended |= state->owner.Get() == &owner;
}

void Tween::AdvanceAll() {
  Tweens& tweens = PerRun<Tweens>();
  // Callbacks may add tweens, so the count is fixed beforehand and the State is reached through
  // its pointer, which stays valid when the list reallocates.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    State& state = *tweens[i];
    try {
      if (state.Running()) state.Advance();
    } catch (const std::exception& error) {
      state.ended = true;
      Log::Write(Log::Level::Error, error.what());
    }
  }
  std::erase_if(tweens, [](const auto& state) { return !state->Running(); });
}

}  // namespace Quarvel
