#include "screens/reward/CoinForEffectPanel.h"

#include "core/Core.h"
#include "screens/effects/HoldsLevel.h"
#include "screens/reward/CoinFlight.h"

namespace Quarvel {

void CoinForEffectPanel::Bind(Fields& fields) { fields("coinIconTra", coinIconTra); }

Routine CoinForEffectPanel::Fly(Vec3 startPos, Action ac, WinPrize arriving) {
  SoundMgr::Instance->PlayGetCoin3();
  co_await FlyCoins(startPos, coinIconTra->Position(), Clock::Real);
  arriving.Release();
  // Coins that land under a screen that holds the level, such as a dialog opened from the challenge list, leave it
  // held.
  if (!HoldsLevel::Holding()) Time::SetScale(1);
  if (ac) ac();
}

}  // namespace Quarvel
