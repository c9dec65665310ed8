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

  nowCarNums = 0;
  m_attempt = Attempt::Playing;
  m_celebrated = false;
  m_nextLoss.reset();
  SetAllCarId({});
  nowLevelObj = scene.place().AddChild(fmt::format("Level{}", number));
  m_scenery = nowLevelObj->Add<Scenery>(record, DataMgr::Instance->GetTerrainType());
  m_builder = nowLevelObj->Add<LotBuilder>(std::move(record), *m_scenery);
  // One count decides both the win and its celebration: that of the cars placed.
  m_builder->PlaceCars([this](const std::vector<Car*>& cars) {
    SetAllCarId(cars);
    nowCarNums = static_cast<int>(cars.size());
  });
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
  if (--nowCarNums != 0) return;
  // Should the lot empty without its last car having been seen to leave its bay, it is won all the same.
  if (m_attempt == Attempt::Playing) Win(false);
  CelebrateOnce();
}

void Lot::MustNextLevel() {
  if (m_attempt != Attempt::Playing) return;
  nowCarNums = 0;
  Win(true);
  CelebrateOnce();
}

void Lot::OnLotCleared() {
  if (m_attempt == Attempt::Playing) Win(false);
}

void Lot::Win(bool skipped) {
  m_attempt = Attempt::Won;
  // The dialogs go first, so that none hands the lot back to play after the win has held it.
  won();
  OnWon(skipped);
}

void Lot::Lose(const Loss& loss) {
  if (m_attempt == Attempt::Lost && !m_nextLoss) m_nextLoss = loss;
  if (m_attempt != Attempt::Playing) return;
  m_attempt = Attempt::Lost;
  Loss declared = loss;
  declared.revive = Owned(*this, [this, revive = loss.revive] { Revive(revive); });
  lost(declared);
}

void Lot::Revive(const Action& revive) {
  if (m_attempt != Attempt::Lost) return;
  m_attempt = Attempt::Playing;
  if (revive) revive();
  if (std::optional<Loss> next = std::exchange(m_nextLoss, std::nullopt)) return Lose(*next);
  if (GetInParkCarList().empty()) Win(false);
  CelebrateOnce();
}

void Lot::CelebrateOnce() {
  if (m_attempt == Attempt::Won && nowCarNums <= 0 && !std::exchange(m_celebrated, true)) Celebrate();
}

void Lot::GiveUp() {
  m_attempt = Attempt::Over;
  m_nextLoss.reset();
}

}  // namespace Quarvel
