/*
 * Drives the loading bar, the car that trails it and the car's smoke. `FakeProgress` alone moves
 * the bar at first; when it clears `m_isFakeProgress`, `OnFrame` takes over through
 * `FollowPreload`. The smoke runs as routines of its own and does not depend on the progress.
 */
#include "core/Loading.h"

#include "core/ResCache.h"
#include "engine/Engine.h"
#include "host/DontDestroy.h"

namespace Quarvel {
namespace {

constexpr float kFakeSeconds = 1;
constexpr float kLeastFakeShare = 0.4f;
constexpr float kMostFakeShare = 0.6f;
constexpr float kLoadingProportion = 0.95f;
constexpr float kCreepPerFrame = 0.001f;
constexpr float kCreepEnd = 0.98f;
/// How fast the car closes its gap to the bar, per second.
constexpr float kCarEagerness = 3;
/// The re-login button shows only after this, so that it does not flash up when the host answers at once.
constexpr float kLoginGraceSeconds = 0.3f;

constexpr float kPuffInterval = 0.3f;
constexpr float kPuffFirstScale = 0.1f;
constexpr float kPuffLastScale = 0.3f;
constexpr float kPuffRiseSeconds = 0.75f;
constexpr float kPuffFadeSeconds = 0.06f;
constexpr std::array kPuffPath{Vec3{-40, 20, 0}, Vec3{-70, 30, 0}, Vec3{-100, 70, 0}};

}  // namespace

void Loading::Bind(Fields& fields) {
  fields("m_Slider", m_Slider);
  fields("m_pfSmoke", m_pfSmoke);
  fields("m_car", m_car);
  fields("m_exhaust", m_exhaust);
  fields("m_puffs", m_puffs);
  fields("agePanel", agePanel);
  fields.Click("ageBtn", [this] { OpenAgePanel(); });
  fields("reloginSdkBtn", reloginSdkBtn);
  fields.Click("reloginSdkBtn", [] { DontDestroy::Instance->ReLoginSDK(); });
}

void Loading::OnFirstFrame() {
  m_Slider->SetValue(0);
  reloginSdkBtn->FadeTo(1, kLoginGraceSeconds).Delay(kLoginGraceSeconds);
  Start(Smoke());
  Start(FakeProgress());
  DontDestroy::Instance->ToGetSDKLoginState();
}

void Loading::OnFrame() {
  m_elpasedTime += Time::Delta();
  if (!m_isFakeProgress) FollowPreload();
  // The exponential makes the chase independent of the frame rate: a frame of 1/60 s closes about
  // 5% of the gap, and a full second about 95%, however many frames it had.
  m_carShare = glm::mix(m_Slider->Value(), m_carShare, std::exp(-kCarEagerness * Time::Delta()));
  m_car->SetAnchor({m_carShare, 0.5f});
}

void Loading::FollowPreload() {
  const float target = ResCache::Instance->percent * kLoadingProportion;
  // The bar is never set back. If the made-up part ended at 0.5 and a `percent` of 0.4 gives a
  // target of 0.38, the bar creeps by 0.001 a frame until the target overtakes it or it reaches
  // about 0.98.
  if (m_Slider->Value() < target) {
    m_Slider->SetValue(target);
  } else if (m_Slider->Value() < kCreepEnd) {
    m_Slider->SetValue(m_Slider->Value() + kCreepPerFrame);
  }
}

Routine Loading::FakeProgress() {
  co_await NextFrame();
  const float share = Rng().Float(kLeastFakeShare, kMostFakeShare);
  while (m_elpasedTime <= kFakeSeconds) {
    // Elapsed seconds serve directly as the fraction done, which holds because `kFakeSeconds` is
    // 1. With a share of 0.5 the bar stands at 0.25 after half a second.
    m_Slider->SetValue(m_elpasedTime * share);
    co_await NextFrame();
  }
  m_isFakeProgress = false;
}

Routine Loading::Smoke() {
  for (;;) {
    // Started without waiting for it, so puffs overlap: each lasts about 0.81 s and a new one
    // comes every 0.3 s.
    Start(Puff());
    co_await Seconds(kPuffInterval);
  }
}

Routine Loading::Puff() {
  Node& puff = Instantiate(m_pfSmoke, *m_puffs);
  puff.SetPosition(m_exhaust->Position());
  puff.SetLocalScale(kPuffFirstScale);
  // Not awaited, so the puff rises while it grows; both take `kPuffRiseSeconds`, and the fade
  // follows.
  puff.LocalMoveAlong({kPuffPath.begin(), kPuffPath.end()}, kPuffRiseSeconds);
  co_await puff.ScaleTo(kPuffLastScale, kPuffRiseSeconds);
  co_await puff.Require<Image>().FadeTo(0, kPuffFadeSeconds);
  puff.Destroy();
}

void Loading::OpenAgePanel() {
  Node& panel = Instantiate(agePanel, GetNode());
  panel.At("CenterTable/CloseBtn").Require<Button>().onClick.Connect(panel, [&panel] { panel.Destroy(); });
}

}  // namespace Quarvel
