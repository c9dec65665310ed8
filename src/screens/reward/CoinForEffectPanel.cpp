#include "screens/reward/CoinForEffectPanel.h"

#include "core/Core.h"
#include "screens/effects/HoldsLevel.h"
#include "screens/reward/CoinFlight.h"

namespace Quarvel {

void CoinForEffectPanel::Bind(Fields& fields) {
  fields("coinIconTra", coinIconTra);
  fields("coinText", coinText);
}

Routine CoinForEffectPanel::Fly(Vec3 startPos, Action ac) {
  SoundMgr::Instance->PlayGetCoin3();
  co_await FlyCoins(startPos, coinIconTra->Position(), Clock::Real);
  // Coins that land under a screen that holds the level, such as a dialog opened from the challenge list, leave it
  // held.
  if (!HoldsLevel::Holding()) Time::SetScale(1);
  if (ac) ac();
  ShowBalance();
}

void CoinForEffectPanel::ShowBalance() const { coinText->text = std::to_string(WinPrize::ShownBalance()); }

}  // namespace Quarvel
