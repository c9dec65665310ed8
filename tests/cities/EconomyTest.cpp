// Plays the building table against the game's income, for players who watch no video and spend only in the cities.
#include "save/CityTables.h"
#include "screens/race/TimeRace.h"
#include "screens/result/WonLevel.h"
#include "support/GameTest.h"

namespace Quarvel {
namespace {

constexpr int kFirstCityLevel = 4;
constexpr int kLastLevel = 1200;

struct Player {
  std::string name;
  /// Loses the streak after this many wins.
  int longestStreak = 0;
  /// Finishes a time race in every so many levels; 0 for never.
  int raceEvery = 0;
  /// From the street coin, each level.
  int pickedUp = 0;

  int Earns(int level) const {
    int coins = WonLevel::kCoins + WonLevel::StreakBonus((level - 1) % longestStreak + 1) + pickedUp;
    for (const TimeRace::Stage& stage : TimeRace::kStages) {
      if (raceEvery > 0 && level % raceEvery == stage.levels) coins += stage.coins;
    }
    return coins;
  }
};

void PrintTo(const Player& player, std::ostream* out) { *out << player.name; }

/// The level at which each step is bought, by city, when each is bought as soon as it can be.
std::map<int, std::vector<int>> Purchases(const CityTables& tables, const Player& player) {
  std::map<int, std::vector<int>> levels;
  std::set<int> complete{0};
  int level = 1, coins = 0;
  for (const auto& [id, building] : tables.allBuildDataDic) {
    EXPECT_THAT(building.needUnlockIds, testing::IsSubsetOf(complete)) << id;
    for (const int price : building.cost) {
      while (level < kFirstCityLevel || level <= building.needLevel || coins < price) coins += player.Earns(level++);
      coins -= price;
      levels[building.belong].push_back(level);
    }
    complete.insert(id);
  }
  return levels;
}

class EconomyTest : public GameTest, public testing::WithParamInterface<Player> {};

TEST_P(EconomyTest, BuildsAtOnceKeepsBuildingInTheFirstCityAndFinishesNearTheLastLevel) {
  StartEmpty();
  const std::map<int, std::vector<int>> levels = Purchases(CityTables::Load(), GetParam());
  const std::vector<int>& first = levels.at(1);
  EXPECT_EQ(first.front(), kFirstCityLevel);
  for (std::size_t step = 1; step < first.size(); ++step)
    EXPECT_LE(first[step] - first[step - 1], 3) << "step " << step;
  EXPECT_LE(levels.at(4).back(), kLastLevel);
  EXPECT_GE(levels.at(4).back(), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Players, EconomyTest,
    testing::Values(Player{.name = "NeverFails", .longestStreak = 1200},
                    Player{.name = "FailsNowAndThen", .longestStreak = 8},
                    Player{.name = "FailsEveryLevelOnce", .longestStreak = 1},
                    Player{.name = "RacesAndPicksUpCoins", .longestStreak = 1200, .raceEvery = 60, .pickedUp = 15}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace Quarvel
