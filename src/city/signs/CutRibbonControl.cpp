/*
 * Plays the ribbon cutting as one timed routine: the scissors pop in, the blades close, the
 * ribbons swing down with the confetti, and the figure fades. `SetData` hangs the figure over its
 * slot and starts the routine. The routine leaves the faded node in place; `DestroySelf` removes
 * it.
 */
#include "city/signs/CutRibbonControl.h"

#include "city/BuildApp.h"
#include "core/UIExtend.h"
#include "engine/Engine.h"

namespace Quarvel {
namespace {

constexpr float kReachSeconds = 0.35f;
constexpr float kSnipSeconds = 0.12f;
constexpr float kFallSeconds = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kFallDegrees = 62;

}  // namespace

void CutRibbonControl::Bind(Fields& fields) {
  fields("Scissors", m_scissors);
  fields("blades", m_blades);
  fields("ribbons", m_ribbons);
  fields("Confetti", m_confetti);
}

void CutRibbonControl::SetData(Node& slot) {
  HangOver(slot);
  Start(Cut());
}

Routine CutRibbonControl::Cut() {
  co_await UIExtend::PopIn(*m_scissors, kReachSeconds);
  for (const Handle<Node>& blade : m_blades) blade->RotateTo(Vec3{0}, kSnipSeconds).Eased(Ease::InQuad);
  co_await Seconds(kSnipSeconds);
  m_confetti->SetActive(true);
  for (const Handle<Node>& ribbon : m_ribbons) {
    // The turn takes the sign of the ribbon's x: at x = -30 it is -62 degrees, at x = 30 it is 62,
    // so the two sides swing opposite ways.
    ribbon->RotateBy(kForward * std::copysign(kFallDegrees, ribbon->LocalPosition().x), kFallSeconds)
        .Eased(Ease::OutBack);
  }
  co_await Seconds(kFallSeconds);
  GetNode().Require<CanvasGroup>().FadeTo(0, kFadeSeconds);
}

void CutRibbonControl::DestroySelf(bool area) {
  BuildApp::EnableCameraControl();
  if (!area) BuildMgr::Current().RefreshBuildItemForUp();
  GetNode().Destroy();
}

}  // namespace Quarvel
