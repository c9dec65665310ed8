/*
 * Turns a car's smoke event into a puff: the listener starts a routine, which waits briefly, loads
 * the effect and leaves a clone that removes itself.
 */
#include "play/SmokeControl.h"

#include "core/Core.h"
#include "core/LaterDestroy.h"
#include "play/Car.h"
#include "play/Lot.h"

namespace Quarvel {
namespace {

constexpr float kDelaySeconds = 0.05f;
/// Longer than the longest puff lives.
constexpr float kPuffSeconds = 1.5f;

}  // namespace

void SmokeControl::Bind(Fields& fields) { fields("head", head); }

void SmokeControl::OnFirstFrame() {
  m_car = GetNode().GetAbove<Car>();
  m_key = fmt::format("{}{}", EventType::ShowSmokeEvent, m_car->id);
  EventMgr::Instance().AddListener(m_key, *this, &SmokeControl::ShowSmoke);
}

void SmokeControl::OnDestroy() {
  // The key is still empty if the component goes before its first frame, when no listener was
  // added.
  if (!m_key.empty()) EventMgr::Instance().RemoveListener(m_key, *this, &SmokeControl::ShowSmoke);
}

void SmokeControl::ShowSmoke() {
  // Head and tail listen on the same key, so this test picks the end that puffs.
  if (m_car && m_car->moveFront == head) Start(Puff());
}

Routine SmokeControl::Puff() {
  co_await Seconds(kDelaySeconds);
  ResMgr::AsyncLoad("SmokeEffect", *this, [this](const Ref<Template>& smoke) {
    // It stays where it was made, and goes with the lot.
    Node& puff = Instantiate(smoke, Lot::Current()->LevelRoot());
    puff.SetPosition(GetNode().Position());
    puff.Add<LaterDestroy>().SetLaterTime(kPuffSeconds);
  });
}

}  // namespace Quarvel
