/*
 * Formats the display's texts, shows and holds it, and turns a spent step limit into a loss.
 * `WatchLastStep` polls the parked cars and then passes through `Lose`, which hands the loss to
 * the lot.
 */
#include "play/LotDisplay.h"

#include "core/SceneRoot.h"
#include "play/Car.h"
#include "play/Lot.h"

namespace Quarvel {
namespace {

constexpr float kWatchInterval = 0.1f;

}  // namespace

std::string LotDisplay::TimeText(int seconds) { return fmt::format("时间:{:02}:{:02}", seconds / 60, seconds % 60); }

std::string LotDisplay::WalkText(int steps) { return fmt::format("步数:{}", steps); }

void LotDisplay::ShowSelf(bool show) { SceneRoot::Current()->UI().ShowDisplay(GetNode(), show); }

void LotDisplay::Cover() {
  ShowSelf(false);
  StopGame();
}

void LotDisplay::Uncover() {
  ShowSelf(true);
  NextGame();
}

// Two separate holds count: the display's own and the scene's `canToMove`.
bool LotDisplay::Held() const { return isStop || !SceneRoot::Current()->canToMove; }

void LotDisplay::WatchLastStep(Action revive) {
  stopWalk.Stop();
  stopWalk = Start(LoopCheckCarIn(std::move(revive)));
}

Routine LotDisplay::LoopCheckCarIn(Action revive) {
  // A reference, not a copy: cars that reach the edge during the wait vanish from it, so the
  // checks after the loop see the current list.
  const std::vector<Handle<Car>>& parked = Lot::Current()->GetInParkCarList();
  do {
    co_await Seconds(kWatchInterval);
  } while (Held() || std::ranges::any_of(parked, [](const Handle<Car>& car) { return car && car->UnderWay(); }));
  if (parked.empty()) Log::Info("步数耗尽？：{}", parked.size());
  if (!parked.empty() && !HasSteps()) co_await Lose(FailType::NoWalk, revive);
}

Routine LotDisplay::Lose(FailType type, Action revive) {
  while (Held()) co_await NextFrame();
  Lot::Current()->Lose({type, Owned(*this, std::move(revive))});
}

}  // namespace Quarvel
