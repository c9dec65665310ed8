#include "play/Lot.h"

#include "core/Core.h"
#include "engine/render/Camera.h"
#include "play/CameraAdapter.h"
#include "play/LotBuilder.h"
#include "play/LotCamera.h"
#include "play/Scenery.h"

namespace Quarvel {
namespace {

/// How much nearer than its table position the camera comes on a 9:16 screen.
constexpr float kApproach = 10;

}  // namespace

void Lot::Build(int number, std::shared_ptr<const LevelDataSO> record) {
  SceneRoot& scene = *SceneRoot::Current();
  scene.UI().CleanPop();
  scene.canToMove = true;
  if (nowLevelObj) nowLevelObj->Destroy();
  if (!std::exchange(firstEnterGame, false)) MyPlatformUtils::TriggerGC();

  nowCarNums = record->allCarNums;
  m_attemptOver = false;
  SetAllCarId({});
  nowLevelObj = scene.place().AddChild(fmt::format("Level{}", number));
  m_scenery = nowLevelObj->Add<Scenery>(record, DataMgr::Instance->GetTerrainType());
  m_builder = nowLevelObj->Add<LotBuilder>(std::move(record), *m_scenery);
  m_builder->PlaceCars([this](const std::vector<Car*>& cars) { SetAllCarId(cars); });
}

void Lot::AdjustCamera(const Viewpoint& viewpoint) const {
  Camera& camera = *Camera::Main();
  camera.fov = LotCamera::kFovy;
  camera.GetNode().SetPosition(viewpoint.position);
  camera.GetNode().SetRotation(LotCamera::kFixedRotation);
  const float shortBy = LotCamera::ByAspect(kApproach) - viewpoint.standBack;
  LotCamera::FlyOut(m_scenery->Center(), viewpoint.position, shortBy).Then(viewpoint.arrived);
}

void Lot::FitCamera() const {
  Node& camera = Camera::Main()->GetNode();
  camera.SetRotation(LotCamera::kFixedRotation);
  CameraAdapter* adapter = camera.Get<CameraAdapter>();
  if (!adapter) return Log::Error("===> 未找到 cameraAdapter");

  Node& leftBottom = nowLevelObj->AddChild("leftBottom");
  leftBottom.SetPosition(2.0f * m_scenery->Center().Position() - m_scenery->RightTop().Position());
  adapter->Init(m_scenery->Center(), m_scenery->RightTop(), leftBottom);
}

void Lot::DecreaseAndCheckCarNums() {
  if (--nowCarNums == 0) Win(false);
}

void Lot::MustNextLevel() {
  nowCarNums = 0;
  Win(true);
}

void Lot::Win(bool skipped) {
  if (!std::exchange(m_attemptOver, true)) OnWon(skipped);
}

void Lot::Lose(const Loss& loss) {
  if (!m_attemptOver) lost(loss);
}

}  // namespace Quarvel
