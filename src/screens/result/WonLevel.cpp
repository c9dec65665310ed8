#include "screens/result/WonLevel.h"

#include "core/Core.h"
#include "screens/reward/CoinPayout.h"

namespace Quarvel::WonLevel {

int Unshown() { return SceneRoot::Current()->Prize().Ahead(); }

void Grant(int coins) {
  SceneRoot::Current()->Prize().Pay(coins);
  ToastUtils::Tips(fmt::format("恭喜获得{}金币", coins));
}

bool Pay(CoinPayout& payout, int coins, Vec3 from, Action then) {
  if (!payout.Fly(from, std::move(then))) return false;
  Grant(coins);
  return true;
}

}  // namespace Quarvel::WonLevel
