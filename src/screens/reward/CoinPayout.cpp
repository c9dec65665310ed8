#include "screens/reward/CoinPayout.h"

#include "core/Core.h"
#include "screens/reward/CoinForEffectPanel.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {

void CoinPayout::Bind(Fields& fields) { fields("showsCounter", m_showsCounter); }

void CoinPayout::OnFirstFrame() {
  if (m_showsCounter) Counter();
}

void CoinPayout::OnDestroy() {
  if (m_mask) m_mask->Destroy();
  if (coinForEffectPanel) coinForEffectPanel->GetNode().Destroy();
}

CoinForEffectPanel& CoinPayout::Counter() {
  if (!coinForEffectPanel) {
    UIMgr::Current().Show<CoinForEffectPanel>(ResMgr::Load("CoinForEffectPanel"), UIType::Pop,
                                              [this](CoinForEffectPanel& panel) {
                                                coinForEffectPanel = panel;
                                                panel.ShowBalance();
                                              });
  }
  return *coinForEffectPanel;
}

void CoinPayout::ShowBalance() { Counter().ShowBalance(); }

bool CoinPayout::Fly(Vec3 from, Action then) {
  if (!Take()) return false;
  m_mask = Rewards::BlockInput();
  Counter().GetCoinPosAndMove(from, [this, then = std::move(then)] {
    m_mask->Destroy();
    if (then) then();
  });
  return true;
}

bool CoinPayout::Pay(int coins, Vec3 from, Action then, std::string_view toastEnding) {
  if (!Fly(from, std::move(then))) return false;
  Rewards::Grant(coins, toastEnding);
  return true;
}

}  // namespace Quarvel
