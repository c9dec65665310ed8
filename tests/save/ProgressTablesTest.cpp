/*
 * Checks how building states, cities and challenges follow from the saved lists and the data
 * tables read with them. Most tests put the buildings into given states, ask Data() what is open,
 * next or affordable, and compare the stored list where its form matters. Lists are indexed by id,
 * and ids begin at 1, so entry 0 of a stored list belongs to no building or challenge.
 */
#include "save/SaveEvents.h"
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;

class ProgressTablesTest : public BareGameTest {
 protected:
  // Sets buildings 1, 2 and so on in order; those past the end of the list keep their state.
  static void SetStates(const std::vector<int>& states) {
    for (int i = 0; i < std::ssize(states); ++i) Data().SetBuildState(i + 1, states[i]);
  }
};

TEST_F(ProgressTablesTest, AnOlderSaveIsMovedIntoOneListOnce) {
  SetPref("BuildHousesSign1", 3);
  SetPref("BuildHousesSign2", 1);
  StartInMainScene();
  EXPECT_EQ(TextPref("Pref_Building"), "0,3,1,0,0,0");
  EXPECT_FALSE(HasPref("BuildHousesSign1"));

  // Were the old keys moved again at the restart, building 2 would fall back from 2 to 1.
  Data().SetBuildState(2, 2);
  Restart();
  EXPECT_EQ(Data().GetBuildStateById(2), 2);
}

TEST_F(ProgressTablesTest, TheNextBuildingAndTheOpenAreasFollowTheStates) {
  StartInMainScene();
  // With nothing built the next is already 2, since building 1 is the one at hand; once the third
  // is under way none is left, hence -1.
  EXPECT_EQ(Data().GetNewQueueId(), 2);
  SetStates({3, 1});
  EXPECT_EQ(Data().GetNewQueueId(), 3);
  EXPECT_THAT(Data().GetAllActiveArea(), ElementsAre(1, 2));
  SetStates({3, 3, 1});
  EXPECT_EQ(Data().GetNewQueueId(), -1);
  EXPECT_THAT(Data().GetAllActiveArea(), ElementsAre(2));

  EXPECT_EQ(Data().GetAreaPos(2), Vec3(12.5f, 0.1f, -4));
  EXPECT_EQ(Data().GetAreaPos(3), Vec3(0));
  EXPECT_EQ(log.TakeErrors("场景:1  区域:3还未设置"), 1);

  // Building 3 cannot be ahead of an unfinished building 2, so its state is cleared to 0.
  SetStates({3, 2, 3});
  Data().CleanWrongBuildState();
  EXPECT_EQ(TextPref("Pref_Building"), "0,3,2,0,0,0");
}

TEST_F(ProgressTablesTest, EveryGrantSaysWhetherAnUpgradeIsAffordable) {
  StartInMainScene();
  std::optional<bool> hint;
  SaveEvents::Instance().buildHint.Connect(owner, [&](bool affordable) { hint = affordable; });
  const struct {
    const char* why;
    std::vector<int> states;
    int level, coins;
    bool affordable;
  } kCases[] = {{"exactly the price", {0, 0, 0}, 4, 100, true},
                {"the level is not passed", {0, 0, 0}, 3, 100, false},
                {"the price of the next step", {1, 0, 0}, 4, 199, false},
                {"the cheap ones wait for the first", {2, 0, 0}, 11, 299, false},
                {"the scan stops at a level lock", {3, 0, 0}, 10, 5000, false},
                {"a started building has no lock", {3, 1, 0}, 10, 10, true}};
  for (const auto& test : kCases) {
    SetStates(test.states);
    Data().SetLevel(test.level);
    // Emptying the purse first makes the sum added the whole balance. The hint is reset after
    // that, so only AddCoin can fill it, and a signal that never comes fails even where false is
    // expected.
    Data().SetCoin(0);
    hint.reset();
    Data().AddCoin(test.coins);
    EXPECT_EQ(hint, test.affordable) << test.why;
  }
}

TEST_F(ProgressTablesTest, ACityOpensOnceAndStaysOpenAfterARestart) {
  StartInMainScene();
  SetStates({3, 3, 2});
  EXPECT_EQ(Data().CheckAndAddNewSceneId(), -1);
  // The first city is complete with three buildings; the second takes buildings 4 and 5 as well.
  SetStates({3, 3, 3});
  EXPECT_EQ(Data().CheckAndAddNewSceneId(), 2);
  EXPECT_EQ(Data().CheckAndAddNewSceneId(), -1);

  Restart();
  EXPECT_TRUE(Data().CheckSceneIsActive(2));
  EXPECT_FALSE(Data().CheckSceneIsActive(3));
  SetStates({3, 3, 3, 3, 3});
  EXPECT_EQ(Data().CheckAndAddNewSceneId(), 3);
  EXPECT_FALSE(Data().CheckSceneIsActive(4));
}

TEST_F(ProgressTablesTest, ChallengesAreGroupedByLevel) {
  StartInMainScene();
  const std::vector<TZSCellData>& rows = Data().GetTZSDatas();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].needLevel(), 16);
  EXPECT_EQ(rows[0].height, 350);
  EXPECT_EQ(rows[1].index, 1);
  EXPECT_EQ(rows[1].height, 640);
  EXPECT_EQ(Data().GetChallengeDataById(5).coin, 500);

  EXPECT_FALSE(Data().HasUnPlayTZSLevels(16));
  EXPECT_TRUE(Data().HasUnPlayTZSLevels(17));
  // A state of -1 already counts as played.
  Data().SetChallengeLevelStateById(5, -1);
  EXPECT_FALSE(Data().HasUnPlayTZSLevels(17));
}

TEST_F(ProgressTablesTest, MedalsOnlyRiseAndALostTotalIsRepaired) {
  SetPref("Pref_Challenge", "0,-1,2,3");
  StartInMainScene();
  EXPECT_EQ(Pref("MedalSign"), 5);
  // Medals are the sum of the positive states, at first 2 + 3. Going from 0 to -1 is stored but
  // earns nothing; after 2, lower results are ignored, and 3 adds only the one medal still
  // missing.
  const struct { int set, state, medals; } kSteps[] = {{-1, -1, 5}, {2, 2, 7}, {1, 2, 7}, {-1, 2, 7}, {3, 3, 8}};
  for (const auto& step : kSteps) {
    Data().SetChallengeLevelStateById(5, step.set);
    EXPECT_EQ(TextPref("Pref_Challenge"), fmt::format("0,-1,2,3,0,{}", step.state));
    EXPECT_EQ(Pref("MedalSign"), step.medals);
  }
}

TEST_F(ProgressTablesTest, BadTablesAreNamedAndCostNoProgress) {
  SetPref("Pref_Building", "0,3,3,3,1,0");
  SetPref("BuildSceneSign", 2);
  SetPref("Pref_Challenge", "0,3,1");
  WriteAsset("BuildData/NewBuildData.json", R"([{"buildDatas": [{"id": 2, "cost": [1, 2, 3]}]}])");
  WriteAsset("BuildData/AreaData.xml", R"(<AreaData><Area CityID="1"/></AreaData>)");
  WriteAsset("ChallengeData/NewChallengeData.json", "[{");
  StartInMainScene();
  for (const char* file : {"NewBuildData", "AreaData", "NewChallengeData"}) EXPECT_EQ(log.TakeErrors(file), 1) << file;

  // Adding coins runs the affordability check on the broken tables, and the stop gives the game
  // its chance to save; neither may trim the lists.
  Data().AddCoin(1);
  Stop();
  EXPECT_EQ(TextPref("Pref_Building"), "0,3,3,3,1,0");
  EXPECT_EQ(Pref("BuildSceneSign"), 2);
  EXPECT_EQ(TextPref("Pref_Challenge"), "0,3,1");
}

}  // namespace
}  // namespace Quarvel
