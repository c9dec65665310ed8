// What the screens after a win have in common. The level has been advanced by the time they open.
#pragma once

#include "host/ZRParam.h"
#include "save/DataMgr.h"

namespace Quarvel::WonLevel {

/// Before any bonus or multiplier.
inline constexpr int kCoins = 200;

inline int Number() { return DataMgr::Instance->GetLevel() - 1; }
inline ZRParam Video() { return {MyAdType2::CoinInWin, Number(), kMainMode}; }

}  // namespace Quarvel::WonLevel
