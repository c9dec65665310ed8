/*
 * Opens the city from the hub and draws attention to the way there. One coroutine, held in
 * buildCor, pulses the button for both the affordability hint and the first-use guide; leaving or
 * a restart stops it. The button and the guide mask share OpenBuild, which stores the lot before
 * the scene changes.
 */
#include "screens/hub/CityButton.h"

#include "core/Core.h"
#include "save/SaveEvents.h"
#include "screens/BuildFrontPanel.h"
#include "screens/level/HomePanel.h"

namespace Quarvel {
namespace {

constexpr int kCityLevel = 4;
constexpr float kGuideDelay = 0.2f;
constexpr float kPulseInterval = 0.025f;
constexpr float kPulseStep = 0.005f;
constexpr float kSmallest = 0.95f;
constexpr float kLargest = 1.05f;

bool CityIsOpen() { return DataMgr::Instance->GetLevel() >= kCityLevel; }

}  // namespace

void CityButton::Bind(Fields& fields) {
  fields("buildBtn", buildBtn);
  fields("buildRedPoint", buildRedPoint);
  fields("m_rtGuideMask", m_rtGuideMask);
  UIExtend::Excute(fields, "buildBtn", [this] { OpenBuild(); });
  UIExtend::Excute(fields, "m_rtGuideMask", [this] { OpenBuild(); });
}

void CityButton::OnCreate() {
  Instance = this;
  Listen(SaveEvents::Instance().buildHint,
         [this](bool affordable) { affordable ? CheckCoinEnoughUpBuild() : StopBuildBtnChange(); });
  Listen(GetNode().Require<HomePanel>().restarted, [this] { StopBuildBtnChange(); });
}

void CityButton::OpenBuild() {
  if (!CityIsOpen()) return ToastUtils::Tips("通过第三关开启城市建造!");
  // Checked after the level, so a refused tap does not set it. Once set it stays, and further taps
  // during the transition do nothing.
  if (std::exchange(m_leaving, true)) return;
  StopBuildBtnChange();
  DataMgr::Instance->SetBuildUsed(true);
  HomePanel::Instance->SaveAllCar();
  Node& iris = UIMgr::Current().LoadUIRes("BuildFrontPanel", UIType::Pop);
  iris.Stretch();
  iris.Require<BuildFrontPanel>().StartBigOrSmall(true, [] {
    ManualCache::Instance->ReleaseMainSceneRes();
    SceneMgr::Instance->ToBuildScene(MyPlatformUtils::TriggerGC);
  });
}

void CityButton::CheckCoinEnoughUpBuild() {
  if (CityIsOpen()) StartPulse();
}

void CityButton::CheckBuildGuide() {
  After(kGuideDelay, [this] {
    // Read after the delay, so a first use made in the meantime cancels the guide.
    if (DataMgr::Instance->GetBuildUsed() || !CityIsOpen()) return;
    StartPulse();
    m_rtGuideMask->SetActive(true);
  });
}

void CityButton::StartPulse() {
  // Two running pulses would both step the same scale.
  buildCor.Stop();
  buildCor = Start(BuildBtnChange());
}

void CityButton::StopBuildBtnChange() {
  buildCor.Stop();
  buildRedPoint->SetActive(false);
  buildBtn->SetLocalScale(1);
}

Routine CityButton::BuildBtnChange() {
  buildRedPoint->SetActive(true);
  for (float step = kPulseStep;;) {
    co_await Seconds(kPulseInterval);
    const float scale = buildBtn->LocalScale().x + step;
    buildBtn->SetLocalScale(scale);
    // The turn comes just past a limit, so a sweep from 0.95 to 1.05 takes about 20 steps of 0.025
    // seconds, half a second.
    if (scale > kLargest) step = -kPulseStep;
    if (scale < kSmallest) step = kPulseStep;
  }
}

}  // namespace Quarvel
