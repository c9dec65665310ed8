#include "city/life/BirdControl.h"

#include "engine/Runtime.h"
#include "save/DataMgr.h"

namespace Quarvel {
namespace {

/// Units a second.
constexpr float disTime = 5;
/// A leg is given up this long before its end, which rounds the corners off.
constexpr float kEarlyTurnSeconds = 2;

}  // namespace

void BirdControl::RandomStart() {
  const std::vector<CityPath>& lines = CityRoutes::Of(DataMgr::Instance->GetBuildSceneId()).birdFlyLine;
  if (lines.empty()) return GetNode().Destroy();
  SetStart(Rng().Pick(lines));
}

Routine BirdControl::Fly(CityPath targetLine) {
  Node& bird = GetNode();
  bird.SetLocalPosition(targetLine.at(0));
  for (std::size_t i = 1; i < targetLine.size(); ++i) {
    const float legTime = glm::distance(targetLine[i - 1], targetLine[i]) / disTime;
    bird.StopTweens();
    bird.LocalMoveTo(targetLine[i], legTime).Eased(Ease::Linear);
    bird.LookAt(bird.Parent()->ToWorld(targetLine[i]));
    co_await Seconds(legTime - kEarlyTurnSeconds);
  }
  bird.Destroy();
}

}  // namespace Quarvel
