// The game's own tables, and the main scene's root that reads them.
#include "core/ResAddressList.h"
#include "screens/App.h"
#include "support/GameTest.h"

namespace Quarvel {
namespace {

class ShippedTablesTest : public GameTest {};

TEST_F(ShippedTablesTest, EveryResourceOfTheThreeListsLoadsAndBinds) {
  StartEmpty();
  for (const char* table : {"tables/preload", "tables/queue", "tables/manual"}) {
    for (const std::string& address : ResAddressList::Load(table).Addresses()) {
      Guarded([&] {
        const Ref<Asset> asset = Assets::LoadAny(address);
        // The lists mix kinds of asset, and only templates can be rehearsed. For the others the
        // cast gives null.
        if (const auto* source = dynamic_cast<const Template*>(asset.get())) Rehearse(*source);
      });
    }
  }
}

TEST_F(ShippedTablesTest, EverySkinCanBeHadOnThisHost) {
  StartInMainScene();
  // The skins that must be marked NewYear2024. The comparison below works both ways: each of these
  // has the mark, and no other skin may have it.
  const std::set<std::pair<SkinType, int>> kSignIn{
      {SkinType::Car, 10},    {SkinType::Car, 11},      {SkinType::Car, 12}, {SkinType::Person, 10},
      {SkinType::Person, 11}, {SkinType::Particle, 10}, {SkinType::Scene, 8}};
  std::set<int> levels;
  for (const SkinType type : {SkinType::Car, SkinType::Person, SkinType::Particle, SkinType::Scene}) {
    // The counts are indexed by the number of the skin type, so the order of the enum and of that
    // array must agree.
    EXPECT_EQ(std::ssize(App::instance->Skins(type)), DataMgr::kSkinCounts[static_cast<int>(type)]);
    for (const SkinInfo& skin : App::instance->Skins(type)) {
      SCOPED_TRACE(fmt::format("kind {}, skin {}", static_cast<int>(type), skin.id));
      EXPECT_THAT(skin.unlockType, testing::Not(testing::AnyOf(UnlockType::Share, UnlockType::Invite)));
      EXPECT_EQ(skin.unlockType == UnlockType::NewYear2024, kSignIn.contains({type, skin.id}));
      if (type == SkinType::Scene) {
        EXPECT_EQ(skin.unlockType == UnlockType::Video, (std::set{3, 4, 5, 7}.contains(skin.id)));
      }
      // Skin 0 of each kind is left out.
      if (skin.unlockType == UnlockType::Level && skin.id > 0) {
        // The insertion fails on a level already present, so no two skins, even of different
        // kinds, may open at the same level.
        EXPECT_TRUE(levels.insert(skin.count).second);
      }
    }
  }
  // The set is sorted, so its first entry is the earliest level that opens a skin and its last the
  // latest.
  EXPECT_LE(*levels.begin(), 5);
  EXPECT_EQ(*levels.rbegin(), App::instance->maxSkinLevel);
}

TEST_F(ShippedTablesTest, TheDailyTasksShowThePointsThatTheyPayAndFillTheBar) {
  StartInMainScene();
  for (const TaskSO& task : App::instance->DailyTasksArr) {
    // The table's points are for show, while those paid come from the array, looked up by task id.
    // Both must be changed together.
    EXPECT_EQ(task.exp, DataMgr::kTaskItemExpArr.at(task.id));
    DataMgr::Instance->ClaimDailyTaskItemAward(task.id);
  }
  // Claiming every task once must give exactly 100 points.
  EXPECT_EQ(DataMgr::Instance->GetDailyGiftExp(), 100);
  EXPECT_EQ(App::instance->WeeklyTasksArr.at(0).Description(), "登录7天");
}

TEST_F(ShippedTablesTest, LevelsUnlockSkinsAndPointToTheNext) {
  // A small table of known levels takes the place of the shipped one, so that the numbers below
  // can be worked out by hand.
  WriteAsset("tables/skins.xml", R"(<skins>
      <cars><skin id="0"/><skin id="1" count="5"/><skin id="2" unlockType="Coin" count="1"/></cars>
      <persons><skin id="0"/><skin id="1" count="8"/></persons>
      <particles><skin id="0"/><skin id="1" count="3"/></particles>
      <scenes><skin id="0"/><skin id="1" count="9"/></scenes></skins>)");
  // The saved level must be set before the start, because it decides which skins are open on
  // arrival.
  SetPref("LevelSign", 5);
  StartInMainScene();
  const App& app = *App::instance;
  // At level 5 the second car is open, while the third, which costs coins, stays shut.
  EXPECT_EQ(Pref<std::string>("CarSkinSign"), "1,1,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_TRUE(DataMgr::Instance->IsUnlocked(SkinType::Particle, 1));
  EXPECT_FALSE(DataMgr::Instance->IsUnlocked(SkinType::Person, 1));
  // The highest level is that of the person skin. The 9 among the scenes does not count.
  EXPECT_EQ(app.maxSkinLevel, 8);
  // The flag decides whether the given level may itself be the answer: from 5 it finds 5 with the
  // flag and 8 without.
  EXPECT_EQ(app.GetTarget(5, true), 5);
  EXPECT_EQ(app.GetTarget(5, false), 8);
  // Past the last skin there is no target, and 10000 stands for that.
  EXPECT_EQ(app.GetTarget(9, false), 10000);
}

TEST_F(ShippedTablesTest, TimeOnlineCountsInWholeMinutesAlsoWhilePausedAndIsKept) {
  StartInMainScene();
  // A scale of 0 pauses the game, yet the minutes online must go on counting.
  Time::SetScale(0);
  // Half a second short of a minute must still count as 0. The next wait brings the total to 60.5
  // seconds and so to 1.
  Wait(59.5);
  EXPECT_EQ(DataMgr::Instance->GetDailyTaskValue(5), 0);
  Wait(1);
  // The value is read only after a restart, so it must have come from saved data.
  Restart();
  EXPECT_EQ(DataMgr::Instance->GetDailyTaskValue(5), 1);
}

}  // namespace
}  // namespace Quarvel
