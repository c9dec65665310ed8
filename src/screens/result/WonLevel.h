// What the screens after a win have in common. The level has been advanced by the time they open, and the win's base
// coins are in the save already: the win hands its record of them (WinPrize) to its screens, which only show them
// arriving, and grant what a video adds.
#pragma once

#include <algorithm>

#include "core/WinPrize.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "host/ZRParam.h"
#include "save/DataMgr.h"

namespace Quarvel {
class CoinPayout;
}

namespace Quarvel::WonLevel {

/// Before any bonus or multiplier.
inline constexpr int kCoins = 200;
inline constexpr int kBonusPerWin = 5;
inline constexpr int kMostBonus = 40;

/// For a streak that counts this win.
inline int StreakBonus(int streak) { return std::min(kBonusPerWin * streak, kMostBonus); }
/// What a win pays without a video, and what the wheel multiplies.
inline int BaseCoins(int streak) { return kCoins + StreakBonus(streak); }

inline int Number() { return DataMgr::Instance->GetLevel() - 1; }
inline ZRParam Video() { return {MyAdType2::CoinInWin, Number(), kMainMode}; }

/// Pays `coins` for the win of `prize`: grants what the win has not stored, shows them all at once, and toasts them.
void Grant(WinPrize& prize, int coins);
/// The same, with the coins flying into the payout's counter, which shows them when they arrive. False when the offer
/// was taken already.
bool Pay(CoinPayout& payout, WinPrize& prize, int coins, Vec3 from, Action then);

}  // namespace Quarvel::WonLevel
