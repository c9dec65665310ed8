/*
 * Drives three independent frame counters, for cars, clouds and birds. SetCarTimeAndInit fixes the
 * city and gives its car routes their waits, and InitCloudData collects the clouds; both are to be
 * called again when the city changes. Cars and birds are instantiated under the app's place once
 * their templates have loaded, and then run by their own components.
 */
#include "city/life/CityLife.h"

#include "city/BuildApp.h"
#include "city/life/BirdControl.h"
#include "city/life/BuildCarRun.h"
#include "core/Core.h"
#include "play/decorations/CloudControl.h"

namespace Quarvel {
namespace {

constexpr int kCarModels = 7;

/// Ticks between two cars of one route.
int GetRandomTime() { return Rng().Int(10, 20); }

/// Counts a frame off, and starts again when the count has run out.
bool RunsOut(int& frames, int again) {
  // A count of 50 lets 50 frames pass and fires on the 51st; a count of 0 fires at once, as for
  // the first bird.
  if (--frames >= 0) return false;
  frames = again;
  return true;
}

}  // namespace

void CityLife::SetCarTimeAndInit() {
  // Kept so that later cars are looked up in the same city that runTime was sized for.
  sceneId = DataMgr::Instance->GetBuildSceneId();
  runTime.resize(CityRoutes::Of(sceneId).routines.size());
  std::ranges::generate(runTime, GetRandomTime);
  if (runTime.empty()) Log::Info("该场景还未设置车辆运动路线");
}

void CityLife::InitCloudData() {
  m_clouds.clear();
  cloudUp = true;
  Node* const surroundings = BuildMgr::Current().GetNowSceneObj();
  const Node* const allCloud = surroundings ? surroundings->Find("AllCloud") : nullptr;
  if (!allCloud) return;
  // The resting place is stored because moves are reckoned from it; a tween cut short then can't
  // make a cloud drift.
  for (Node* cloud : allCloud->Children()) m_clouds.push_back({cloud, cloud->Position()});
}

void CityLife::OnFrame() {
  UpdateCheckProduceCar();
  UpdateControlCloud();
  UpdateCheckProduceBird();
}

void CityLife::UpdateCheckProduceCar() {
  if (!RunsOut(computeProduceCarTime, kCarTickFrames)) return;
  for (std::size_t route = 0; route < runTime.size(); ++route) {
    // A tick comes every 51 frames, so a wait of 10 ticks is 510 frames.
    if (--runTime[route] > 0) continue;
    runTime[route] = GetRandomTime();
    ProduceRoutineCar(route);
  }
}

void CityLife::ProduceRoutineCar(std::size_t routineIndex) {
  // Until the surroundings of a new city arrive, the counters are still those of the one before.
  if (!BuildMgr::Current().GetPanelFinish()) return;
  const RunBuildRoadCarData& route = CityRoutes::Of(sceneId).routines.at(routineIndex);
  const std::string model = fmt::format("BuildRunCar{}", Rng().Int(0, kCarModels - 1));
  ResMgr::AsyncLoad(model, *BuildMgr::Current().GetNowSceneObj(), [&route](const Ref<Template>& source) {
    Node& car = Instantiate(source, BuildApp::instance->place());
    car.SetLocalScale(route.scale);
    car.SetLocalEuler(kUp * route.angle);
    // front() needs a point, which ReadPoints ensures by refusing empty lists.
    car.SetLocalPosition(route.routine.front());
    // Comes after the placing, since MoveQueue aims the car from where it stands.
    car.Add<BuildCarRun>().MoveQueue({route.routine.begin(), route.routine.end()});
  });
}

void CityLife::UpdateControlCloud() {
  // Without clouds the counter stands still, as the empty check comes first.
  if (m_clouds.empty() || !RunsOut(computeCloudTime, kCloudFrames)) return;
  for (const auto& [cloud, resting] : m_clouds) {
    // A cloud may have gone with its surroundings.
    if (!cloud) continue;
    cloud->StopTweens();
    cloud->MoveTo(resting + kUp * (cloudUp ? CloudControl::dis : 0), CloudControl::costTime).Eased(Ease::InOutSine);
  }
  cloudUp = !cloudUp;
}

void CityLife::UpdateCheckProduceBird() {
  if (!RunsOut(computeProduceBirdTime, kBirdFrames)) return;
  ManualCache::Instance->LoadBuildSceneTemplate("FlyBird", *this, [](const Ref<Template>& source) {
    Instantiate(source, BuildApp::instance->place()).Require<BirdControl>().RandomStart();
  });
}

}  // namespace Quarvel
