/*
 * Carries a reward from the save to the counter. Pay stores the coins and passes their record to
 * Fly, which claims the offer, masks the input and sends the record and the callback to the
 * counter panel. On landing, the mask goes first and then the screen's callback runs.
 */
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
  // Tested on each call, so a payout that showed no counter on its first frame opens one when it
  // pays.
  if (!coinForEffectPanel) {
    UIMgr::Current().Show<CoinForEffectPanel>(ResMgr::Load("CoinForEffectPanel"), UIType::Pop,
                                              [this](CoinForEffectPanel& panel) { coinForEffectPanel = panel; });
  }
  return *coinForEffectPanel;
}

bool CoinPayout::Fly(Vec3 from, Action then, WinPrize&& arriving) {
  if (!Take()) return false;
  m_mask = Rewards::BlockInput();
  const auto landed = [this, then = std::move(then)] {
    m_mask->Destroy();
    // Comes last, since the callback may destroy the screen and this component with it.
    if (then) then();
  };
  Counter().GetCoinPosAndMove(from, landed, std::move(arriving));
  return true;
}

bool CoinPayout::Pay(int coins, Vec3 from, Action then, std::string_view toastEnding) {
  // Fly would refuse as well, but only after the coins had been stored and toasted.
  if (Taken()) return false;
  WinPrize granted = WinPrize::Store(coins);
  ToastUtils::Tips(fmt::format("恭喜获得{}金币{}", coins, toastEnding));
  return Fly(from, std::move(then), std::move(granted));
}

}  // namespace Quarvel
