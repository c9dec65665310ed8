/*
 * Runs the coin's cycle: a countdown shows it, events hide it or start the next countdown, and
 * each frame moves it up or down.
 */
#include "play/PackJumpCoin.h"

#include "core/EventMgr.h"
#include "engine/scene/Fields.h"

namespace Quarvel {
namespace {

constexpr float kAppearSeconds = 30;

}  // namespace

void PackJumpCoin::Bind(Fields& fields) {
  fields("金币", realObj);
  fields("limitMaxY", limitMaxY);
  fields("limitMinY", limitMinY);
  fields("speed", speed);
}

void PackJumpCoin::Init() {
  up = true;
  nowShouldShow = false;
  m_resting = false;
  realObj->SetActive(false);
  Log::Info("金币被初始化");
  AppearLater();
}

void PackJumpCoin::OnEnable() {
  EventMgr::Instance().AddListener(EventType::RefreshHumanCoin, *this, &PackJumpCoin::AppearLater);
  EventMgr::Instance().AddListener(EventType::HideHumanCoin, *this, &PackJumpCoin::Hide);
}

void PackJumpCoin::OnDisable() {
  EventMgr::Instance().RemoveListener(EventType::RefreshHumanCoin, *this, &PackJumpCoin::AppearLater);
  EventMgr::Instance().RemoveListener(EventType::HideHumanCoin, *this, &PackJumpCoin::Hide);
}

void PackJumpCoin::Hide() { realObj->SetActive(false); }

void PackJumpCoin::Rest() {
  // Set first and kept, so a later `RefreshHumanCoin` starts no countdown.
  m_resting = true;
  m_appearing.Stop();
  nowShouldShow = false;
  Hide();
}

void PackJumpCoin::AppearLater() {
  // A refresh during a countdown is ignored and does not prolong it.
  if (m_resting || m_appearing.Running()) return;
  m_appearing = After(kAppearSeconds, [this] {
    realObj->SetActive(true);
    nowShouldShow = true;
  });
}

void PackJumpCoin::OnFrame() {
  if (!nowShouldShow) return;
  const Vec3 position = GetNode().LocalPosition() + kUp * (up ? speed : -speed);
  GetNode().SetLocalPosition(position);
  // The direction turns only after a limit is passed. With limits 1 and 2.5, a rising coin at 2.5
  // still rises, and one above it sinks until it is below 1.
  up = up ? position.y <= limitMaxY : position.y < limitMinY;
}

}  // namespace Quarvel
