/*
 * Settles a win's record in one of two ways: stored and released at once, or stored and then
 * handed to a flight that releases it on landing.
 */
#include "screens/result/WonLevel.h"

#include "core/Core.h"
#include "screens/reward/CoinPayout.h"

namespace Quarvel::WonLevel {
namespace {

void Toast(int coins) { ToastUtils::Tips(fmt::format("恭喜获得{}金币", coins)); }

}  // namespace

void Grant(WinPrize& prize, int coins) {
  prize.Pay(coins);
  prize.Release();
  Toast(coins);
}

bool Pay(CoinPayout& payout, WinPrize& prize, int coins, Vec3 from, Action then) {
  // Tested before the prize is paid, since Fly's own refusal would come too late.
  if (payout.Taken()) return false;
  prize.Pay(coins);
  Toast(coins);
  return payout.Fly(from, std::move(then), std::move(prize));
}

}  // namespace Quarvel::WonLevel
