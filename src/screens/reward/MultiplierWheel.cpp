/*
 * Swings a pointer over seven zones in fixed steps and turns the zone under it into the
 * multiplier, the texts and the enlarged zone. A flag sets whether a step reads or moves first;
 * when it reads first, the texts trail the pointer by one move. Stopping ends both, so the amount
 * stays at what the texts show.
 */
#include "screens/reward/MultiplierWheel.h"

#include "engine/Engine.h"

namespace Quarvel {
namespace {

/// Canvas units a physics step, from the outermost zones to the middle one.
constexpr std::array kSpeeds{10.0f, 12.0f, 14.0f, 16.0f};
constexpr float kLitZoneScale = 1.14f;

}  // namespace

int MultiplierWheel::CalIndex(float x) {
  // The last bound is left out of the search, so the result stays within 0 to 6 however far right
  // x lies: 35.1 gives zone 4, and 300 gives zone 6.
  return static_cast<int>(std::upper_bound(selectPos.begin(), selectPos.end() - 1, x) - selectPos.begin());
}

void MultiplierWheel::Bind(Fields& fields) {
  fields("selectTra", selectTra);
  fields("zones", m_zones);
  fields("getNumsText", getNumsText);
  fields("rateText", rateText);
  fields("quickens", m_quickens);
  fields("readsFirst", m_readsFirst);
}

void MultiplierWheel::SetBase(int coins) {
  m_base = coins;
  CheckTimes();
}

void MultiplierWheel::OnStep() {
  if (haveSeeAd) return;
  if (!m_readsFirst) Move();
  CheckTimes();
  if (m_readsFirst) Move();
}

// The bands are nested, and each includes both its bounds.
float MultiplierWheel::Speed() const {
  // With quickening on, x = 50 lies within -163.8 to 163.8 and -100.2 to 100.8 but outside -34.2
  // to 35.1, so the speed is 14; at x = 0 it is 16. With it off, the speed stays 10.
  const float x = PointerX();
  const std::size_t bands = m_quickens ? kSpeeds.size() - 1 : 0;
  std::size_t band = 0;
  while (band < bands && x >= selectPos[band] && x <= selectPos[selectPos.size() - 2 - band]) ++band;
  return kSpeeds[band];
}

void MultiplierWheel::Move() const {
  selectTra->SetAnchoredPosition(selectTra->AnchoredPosition() + Vec2{toRight ? Speed() : -Speed(), 0});
}

void MultiplierWheel::CheckTimes() {
  const float x = PointerX();
  if (x < selectLeft) toRight = true;
  if (x > selectRight) toRight = false;

  // The old zone shrinks back before m_zone changes, or it would stay enlarged.
  m_zones.at(m_zone)->SetLocalScale(1);
  m_zone = CalIndex(x);
  m_zones.at(m_zone)->SetLocalScale({1, kLitZoneScale, 1});
  getNumsText->text = fmt::format("+{}", Amount());
  rateText->text = fmt::format("获得x{}", Multiplier());
  changed();
}

}  // namespace Quarvel
