/*
 * Shows one short message at a time on a single background node that rises, fades and is then
 * hidden. Tips, which also serves the toast event, replaces the running Show routine with a new
 * one.
 */
#include "core/ToastUtils.h"

#include "engine/Engine.h"
#include "save/SaveEvents.h"

namespace Quarvel {
namespace {

constexpr Vec2 kRise{0, 320};
constexpr float kRiseSeconds = 1.5f;
constexpr float kFinalAlpha = 0.6f;
constexpr float kLingerSeconds = 0.1f;

}  // namespace

void ToastUtils::Bind(Fields& fields) {
  fields("m_BgTransform", m_BgTransform);
  fields("m_lbTip", m_lbTip);
  fields("padding", m_padding);
}

void ToastUtils::OnCreate() {
  Instance = this;
  m_BgTransform->SetActive(false);
  SaveEvents::Instance().toast.Connect(*this, Tips);
}

void ToastUtils::Tips(const std::string& msg) {
  // Otherwise the older routine would reach its last step and hide the newer message.
  Instance->m_showing.Stop();
  Instance->m_showing = Instance->Start(Instance->Show(msg));
}

Routine ToastUtils::Show(std::string msg) {
  Node& background = *m_BgTransform;
  auto& group = background.Require<CanvasGroup>();
  // The tweens of an interrupted toast are stopped too, or they would keep moving and fading this
  // one.
  background.StopTweens();
  Tween::StopAll(group);

  GetNode().BringToFront();
  m_lbTip->text = std::move(msg);
  // Measured after the text is set: a text 200 wide with a padding of 30 gives 260.
  background.SetSize({m_lbTip->Bounds().Size().x + 2 * m_padding, background.Size().y});
  background.SetActive(true);
  background.SetLocalScale(1);
  background.SetAnchoredPosition(Vec2{0});
  group.alpha = 1;

  // Not awaited, so the fade runs alongside the rise.
  group.FadeTo(kFinalAlpha, kRiseSeconds).RealTime();
  co_await background.AnchoredMoveTo(kRise, kRiseSeconds).Eased(Ease::Linear).RealTime();
  co_await RealSeconds(kLingerSeconds);
  background.SetActive(false);
}

}  // namespace Quarvel
