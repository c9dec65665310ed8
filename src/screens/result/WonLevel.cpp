#include "screens/result/WonLevel.h"

#include "core/Core.h"
#include "screens/level/LevelMgr.h"
#include "screens/reward/CoinPayout.h"

namespace Quarvel::WonLevel {

int Unshown() { return LevelMgr::Instance ? LevelMgr::Instance->UnshownWinCoins() : 0; }

void Grant(int coins) {
  const int stored = LevelMgr::Instance ? LevelMgr::Instance->TakeUnshownWinCoins(coins) : 0;
  DataMgr::Instance->AddCoin(coins - stored);
  DontDestroy::Instance->ExecuteCoinChangeEvent();
  ToastUtils::Tips(fmt::format("恭喜获得{}金币", coins));
}

bool Pay(CoinPayout& payout, int coins, Vec3 from, Action then) {
  if (!payout.Fly(from, std::move(then))) return false;
  Grant(coins);
  payout.LeaveOut(Unshown());
  return true;
}

}  // namespace Quarvel::WonLevel
