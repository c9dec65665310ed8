// The player's own score on each list: main levels won in the day or the week, the best winning streak, the medals.
#pragma once

#include "screens/ranks/RankData.h"

namespace Quarvel::RankScores {

int Of(RankList list);
/// A main level was won.
void CountWin();

}  // namespace Quarvel::RankScores
