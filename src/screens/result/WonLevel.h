// What the screens after a win have in common. The level has been advanced by the time they open.
#pragma once

#include <algorithm>

#include "host/ZRParam.h"
#include "save/DataMgr.h"

namespace Quarvel::WonLevel {

/// Before any bonus or multiplier.
inline constexpr int kCoins = 200;
inline constexpr int kBonusPerWin = 5;
inline constexpr int kMostBonus = 40;

/// For a streak that counts this win.
inline int StreakBonus(int streak) { return std::min(kBonusPerWin * streak, kMostBonus); }

inline int Number() { return DataMgr::Instance->GetLevel() - 1; }
inline ZRParam Video() { return {MyAdType2::CoinInWin, Number(), kMainMode}; }

}  // namespace Quarvel::WonLevel
