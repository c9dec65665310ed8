// What a place in the daily and the weekly ranking pays. Each band of ranks has its own reward box.
#pragma once

#include <algorithm>
#include <array>
#include <limits>

namespace Quarvel {

struct RankPrize {
  int coins = 0;
  int medals = 0;
};

struct RankBand {
  int lastRank = 0;
  RankPrize daily;
  RankPrize weekly;
};

inline constexpr std::array<RankBand, 7> kRankBands{{
    {1, {2000, 20}, {8000, 80}},
    {5, {1800, 18}, {7500, 75}},
    {10, {1600, 16}, {7000, 70}},
    {30, {1400, 14}, {6500, 65}},
    {50, {1200, 12}, {6000, 60}},
    {70, {1000, 10}, {5500, 55}},
    {std::numeric_limits<int>::max(), {800, 8}, {5000, 50}},
}};

/// The index of the band of a rank of 1 or more.
constexpr int RankBandOf(int rank) {
  return static_cast<int>(std::ranges::lower_bound(kRankBands, rank, {}, &RankBand::lastRank) - kRankBands.begin());
}

}  // namespace Quarvel
