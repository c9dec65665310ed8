#include "play/LotDisplay.h"

#include "core/UIMgr.h"
#include "play/Car.h"
#include "play/Lot.h"

namespace Quarvel {
namespace {

constexpr float kWatchInterval = 0.1f;

}  // namespace

std::string LotDisplay::TimeText(int seconds) { return fmt::format("时间:{:02}:{:02}", seconds / 60, seconds % 60); }

std::string LotDisplay::WalkText(int steps) { return fmt::format("步数:{}", steps); }

void LotDisplay::ShowSelf(bool show) { GetNode().SetAnchoredPosition(show ? Vec2{0} : UIMgr::kOutOfSight); }

Routine LotDisplay::LoopCheckCarIn(std::function<void(bool)> rested) {
  const std::vector<Handle<Car>>& parked = Lot::Current()->GetInParkCarList();
  do {
    co_await Seconds(kWatchInterval);
  } while (std::ranges::any_of(parked, [](const Handle<Car>& car) { return car && car->UnderWay(); }));
  if (parked.empty()) Log::Info("步数耗尽？：{}", parked.size());
  rested(!parked.empty());
}

}  // namespace Quarvel
