/*
 * Shows the unlocking of a city and then switches to it. SetAndBegin fills in the name and the two
 * lock pictures and starts two routines side by side: RunPast moves the figure across, and
 * LaterUnlock swaps the lock objects step by step. Neither waits for the other; LaterUnlock alone
 * decides when the city changes and the panel is destroyed.
 */
#include "city/screens/BuildJumpScenePanel.h"

#include "city/BuildApp.h"
#include "core/Core.h"

namespace Quarvel {
namespace {

constexpr std::string_view kIconFolder = "Assets/Quarvel/GameRes/NormaleRes/UI/Build/BuildJumpScenePanel/SceneIcon";

constexpr float kRunFrom = -578;
constexpr float kRunTo = 600;
constexpr Vec3 kLean{0, 0, -10};
constexpr float kRunSeconds = 0.6f;
constexpr float kLeanSeconds = 0.06f;
constexpr float kStandSeconds = 0.3f;

/// Seconds for which the shut lock, the open lock and the new city are shown.
constexpr float kLockedSeconds = 0.5f;
constexpr float kOpeningSeconds = 0.25f;
constexpr float kOpenSeconds = 0.75f;

}  // namespace

void BuildJumpScenePanel::Bind(Fields& fields) {
  fields("nextObj", nextObj);
  fields("lockObj", lockObj);
  fields("unlockObj", unlockObj);
  fields("lockIconObj", lockIconObj);
  fields("unlockIconObj", unlockIconObj);
  fields("completeTextObj", completeTextObj);
  fields("m_rtPerson", m_rtPerson);
  fields("lockImage", lockImage);
  fields("unlockImage", unlockImage);
  fields("cityName", m_cityName);
  fields("bTestAnim", bTestAnim);
}

void BuildJumpScenePanel::SetAndBegin(int id) {
  // City ids start at 1, the name list at 0.
  m_cityName->text = DataMgr::allPlaceName.at(id - 1);
  SetSprite(id);
  Start(RunPast());
  Start(LaterUnlock(id));
}

void BuildJumpScenePanel::SetSprite(int id) {
  // For id 2 the files are SceneLockIcon2.png and SceneUnLockIcon2.png. The callback refers to the
  // image itself, not to a local.
  const auto load = [id](Image& image, std::string_view name) {
    ManualCache::Instance->LoadBuildSceneBuildUpSprite(fmt::format("{}/{}{}.png", kIconFolder, name, id), image,
                                                       [&image](const Ref<Sprite>& sprite) { image.sprite = sprite; });
  };
  load(*lockImage, "SceneLockIcon");
  load(*unlockImage, "SceneUnLockIcon");
}

Routine BuildJumpScenePanel::RunPast() {
  // Keeps the height and takes x as 0, so both ends of the run are offsets from the middle.
  const Vec3 middle = kUp * m_rtPerson->LocalPosition().y;
  m_rtPerson->SetLocalPosition(middle + kRight * kRunFrom);
  m_rtPerson->SetLocalEuler(kLean);
  co_await m_rtPerson->LocalMoveTo(middle, kRunSeconds);
  co_await m_rtPerson->RotateTo(Vec3{0}, kLeanSeconds);
  co_await Seconds(kStandSeconds);
  // Not awaited, so the figure leans and runs off at the same time, 0.6 + 0.06 + 0.3 = 0.96
  // seconds after the start.
  m_rtPerson->RotateTo(kLean, kLeanSeconds);
  m_rtPerson->LocalMoveTo(middle + kRight * kRunTo, kRunSeconds).Eased(Ease::InQuad);
}

Routine BuildJumpScenePanel::LaterUnlock(int sceneId) {
  nextObj->SetActive(true);
  co_await Seconds(kLockedSeconds);
  lockObj->SetActive(false);
  unlockObj->SetActive(true);
  completeTextObj->SetActive(true);
  UIExtend::PopIn(*completeTextObj);
  co_await Seconds(kOpeningSeconds);
  unlockObj->SetActive(false);
  lockIconObj->SetActive(false);
  unlockIconObj->SetActive(true);
  co_await Seconds(kOpenSeconds);
  // Reached after 0.5 + 0.25 + 0.75 = 1.5 seconds.
  if (!bTestAnim) {
    BuildApp::EnableCameraControl();
    BuildApp::instance->ChangeCity(sceneId);
  }
  GetNode().Destroy();
}

}  // namespace Quarvel
