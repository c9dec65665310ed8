/*
 * Checks what saved progress does between starts of the game: what lasts, what a new day or task
 * week clears, and what a damaged value becomes. Tests set raw prefs or change values through
 * Data(), restart, often at a chosen date, and read back through Data() or the stored pref itself.
 * Key names and stored texts are thus part of what is checked.
 */
#include "save/MyWxPrefs.h"
#include "save/TempLocalData.h"
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;

class DataMgrTest : public BareGameTest {};

TEST_F(DataMgrTest, ProgressIsKeptAcrossARestartAndWhatBelongsToOneRunIsNot) {
  StartInMainScene();
  EXPECT_TRUE(Data().firstPlay());
  EXPECT_EQ(Data().GetLevel(), 1);
  EXPECT_EQ(Data().GetTerrainType(), "City");
  Data().AddCoin(30);
  // The balance is not held at zero: 0 + 30 - 50 stays -20 through the restart.
  Data().AddCoin(-50);
  Data().SetLevel(7);
  Data().SetWinningStreakMax(9);
  Data().SelectSkin(SkinType::Car, 1);
  Data().SetCrossTime(5'000'000'000);
  Data().SetBuildUsed(true);
  Data().SetSaveTemp(true);
  Data().SetThisTimeUsePop();

  Restart();
  EXPECT_FALSE(Data().firstPlay());
  EXPECT_FALSE(Data().isNewDay());
  EXPECT_EQ(Data().GetCoin(), -20);
  EXPECT_EQ(Data().GetLevel(), 7);
  EXPECT_EQ(Data().GetWinningStreakMax(), 9);
  EXPECT_EQ(Data().CarIndex(), 1);
  EXPECT_EQ(TextPref("TimeCorssLevelEndSign"), "5000000000");
  // The flag is stored as 2 for true, not as 1.
  EXPECT_EQ(Pref("BuildUsedSign"), 2);
  EXPECT_FALSE(Data().GetSaveTemp());
  EXPECT_FALSE(Data().GetThisTimeUsePop());
}

TEST_F(DataMgrTest, TheDayRollsOverAtTheFirstStartAfterMidnight) {
  StartInMainScene("2026-01-05T23:59:50");
  Data().SetCrossState(CrossState::kRunning);
  Data().SetNowCrossRealLevelNums();
  Data().AddNowCrossSkinChipNums();
  Data().AddCoinBuyTimes();
  Data().GetLocalTaskVO().AddBigCar(4);
  MyWxPrefs::HasDailyShared.Set(true);
  MyWxPrefs::Scene3VideoCount.Add(1);
  TempLocalData::ReviveVideoConfigIndex.Set(2);
  // Twenty seconds lead from 23:59:50 to 00:00:10 of the next day, yet the count stands: a start
  // rolls the day over, not the clock of a running game.
  Wait(20);
  EXPECT_EQ(Data().GetCoinBuyTimes(), 1);

  Restart();
  EXPECT_TRUE(Data().isNewDay());
  EXPECT_FALSE(Data().isNewWeek());
  EXPECT_EQ(Data().GetCrossState(), CrossState::kIdle);
  for (const char* key : {"TimeCorssLevelRealNumsSign", "BuyCoinTwoSign", "HasDailyShared", "ReviveVideoConfigIndex"}) {
    EXPECT_EQ(Pref(key), 0) << key;
  }
  EXPECT_EQ(Data().GetNowCrossSkinChipNums(), 1);
  EXPECT_TRUE(Data().DayGetCrossChip());
  EXPECT_EQ(MyWxPrefs::Scene3VideoCount.Get(), 1);
  // The four big cars leave the daily count but stay in the weekly one. Weekly value 0 counts
  // logins, one for each of the two days.
  EXPECT_EQ(Data().GetDailyTaskValue(2), 0);
  EXPECT_EQ(Data().GetWeeklyTaskValue(3), 4);
  EXPECT_EQ(Data().GetWeeklyTaskValue(0), 2);

  SetPref("TimeCorssGetSceneSkinChipSign", 5);
  Restart("2026-01-07T09:00:00");
  EXPECT_FALSE(Data().DayGetCrossChip());
}

TEST_F(DataMgrTest, TheTaskWeekIsSevenDaysFromAStartAndNotFromAMonday) {
  // The week runs from the 7th at 12:00. Monday the 12th changes nothing, and the 14th at 11:59 is
  // a minute short of seven days. The second start on the 15th adds no login, and a clock set back
  // to the 10th opens a new week too.
  const struct {
    const char* date;
    bool newWeek;
    int logins;
  } kStarts[] = {{"2026-01-07T12:00:00", true, 1}, {"2026-01-12T08:00:00", false, 2}, {"2026-01-14T11:59:00", false, 3},
                 {"2026-01-15T12:01:00", true, 1}, {"2026-01-15T20:00:00", false, 1}, {"2026-01-10T12:00:00", true, 1}};
  for (const auto& start : kStarts) {
    Restart(start.date);
    EXPECT_EQ(Data().isNewWeek(), start.newWeek) << start.date;
    EXPECT_EQ(Data().GetWeeklyTaskValue(0), start.logins) << start.date;
  }
}

TEST_F(DataMgrTest, ABadValueFallsBackWithOneLineAndTheRestIsKept) {
  const std::pair<const char*, Store::Value> kBad[] = {{"LevelSign", 0},
                                                       {"SoundSign", "loud"},
                                                       {"VibrateSign", 0.5},
                                                       {"CarIndexSign", 13},
                                                       {"winningStreakSign", std::int64_t{1} << 40},
                                                       {"BuildSceneSign", 4},
                                                       {"ChallengeLastLevelSign", 6},
                                                       {"TimeCorssLevelEndSign", "12x"},
                                                       {"PersonSkin", "?,1,,1"},
                                                       {"Pref_Building", "0,3,4,2"},
                                                       {"Pref_Task", R"({"dailyTaskVO": 3})"},
                                                       {"Scene4VideoCount", -1}};
  for (const auto& [key, value] : kBad) SetPref(key, value);
  SetPref("CoinSign", 777);
  StartInMainScene();

  // Read twice, so that the count below also shows that a second read logs nothing more.
  EXPECT_EQ(MyWxPrefs::Scene4VideoCount.Get() + MyWxPrefs::Scene4VideoCount.Get(), 0);
  // Without the spaces, LevelSign would also match the line about ChallengeLastLevelSign.
  for (const auto& [key, value] : kBad) EXPECT_EQ(log.Count(fmt::format(" {} ", key)), 1) << key;
  EXPECT_EQ(Data().GetCoin(), 777);
  EXPECT_THAT((std::array{Data().GetLevel(), Data().GetSound(), Data().GetVibrate(), Data().GetBuildSceneId(),
                          Data().GetLastChallenge()}),
              testing::Each(1));
  EXPECT_EQ(Data().CarIndex(), 0);
  EXPECT_EQ(Data().GetWinningStreak(), 0);
  // The entries at 1 and 3 are kept and the empty one at 2 reads as locked, but index 0 is
  // unlocked despite its unreadable entry.
  for (const int index : {0, 1, 2, 3}) EXPECT_EQ(Data().IsUnlocked(SkinType::Person, index), index != 2) << index;
  EXPECT_THAT((std::array{Data().GetBuildStateById(1), Data().GetBuildStateById(2), Data().GetBuildStateById(3)}),
              ElementsAre(3, 0, 2));
}

TEST_F(DataMgrTest, OnlyAFirstUnlockIsReportedAndRemembered) {
  // One list is too short and one too long: when stored again, the cars are filled up with zeros
  // to 13 entries and the scenes cut to 9.
  SetPref("CarSkinSign", "1,1");
  SetPref("SceneSkinSign", "1,0,0,0,0,0,0,0,0,1,1");
  StartInMainScene();
  reports.clear();
  Data().Unlock(SkinType::Scene, 8);
  Data().Unlock(SkinType::Car, 3);
  Data().Unlock(SkinType::Scene, 8);
  Data().UnlockScene(2);
  Data().UnlockScene(9);

  // Reports number skins from 1, so index 8 goes out as 9. Neither the repeated unlock nor
  // UnlockScene(2) adds a report or replaces the car as the last unlocked.
  EXPECT_THAT(reports, ElementsAre(R"(v_unlock_skin_theme{"skin_id":9})", R"(v_unlock_skin_car{"skin_id":4})"));
  EXPECT_EQ(Data().GetLastType(), SkinType::Car);
  EXPECT_EQ(Data().GetLastId(), 3);
  EXPECT_TRUE(Data().HasOwnNewYearScene());
  EXPECT_EQ(TextPref("CarSkinSign"), "1,1,0,1,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(TextPref("SceneSkinSign"), "1,0,1,0,0,0,0,0,1");
  EXPECT_EQ(log.TakeErrors("index:9 越界"), 1);
}

TEST_F(DataMgrTest, TheSignInIsOpenOnceADayForSevenDays) {
  SetPref("LevelSign", 11);
  // With five days already taken, the two sign-ins below make seven.
  SetPref("NewYearSignInNumsSign", 5);
  StartInMainScene();
  EXPECT_FALSE(Data().ShouldOpenNewYear2024Panel());
  Data().SetLevel(12);
  EXPECT_TRUE(Data().ShouldOpenNewYear2024Panel());
  Data().SetNewYear2024SignIn();
  EXPECT_FALSE(Data().NowDayGet());
  EXPECT_EQ(TextPref("NewYearSignInDaySign"), "2026-01-05");

  Restart("2026-01-06T00:00:01");
  EXPECT_TRUE(Data().NowDayGet());
  Hub().onlineConfig.springSkinToggle = 0;
  EXPECT_FALSE(Data().NowDayGet());
  Data().SetNewYear2024SignIn();

  Restart("2026-01-07T12:00:00");
  EXPECT_FALSE(Data().NowDayGet());
}

TEST_F(DataMgrTest, TheRaceIsOfferedFromLevelSixAfterOneToThreeWins) {
  StartInMainScene();
  const auto answers = [] {
    std::set<bool> seen;
    // The answer can vary between calls, so fifty are gathered; the sorted set lists false before
    // true.
    for (int i = 0; i < 50; ++i) seen.insert(Data().GetShouldCheck());
    return seen;
  };
  Data().SetLevel(6);
  EXPECT_THAT(answers(), ElementsAre(false));
  // Two wins leave the answer to chance, and a third makes it certain.
  Data().AddCrossLevel();
  Data().AddCrossLevel();
  EXPECT_THAT(answers(), ElementsAre(false, true));
  Data().AddCrossLevel();
  EXPECT_THAT(answers(), ElementsAre(true));
  Data().SetLevel(5);
  EXPECT_THAT(answers(), ElementsAre(false));
}

TEST_F(DataMgrTest, CalendarWeeksBeginOnMonday) {
  using namespace MyTimeUtils;
  for (const char* date : {"2025-12-29T00:00:00", "2026-01-01T13:00:00", "2026-01-04T23:59:58"}) {
    StartEmpty(date);
    EXPECT_EQ(GetWeekBegin(), ParseLocalTime("2025-12-29T00:00:00")) << date;
    EXPECT_EQ(GetWeekEnd() + 1, ParseLocalTime("2026-01-05T00:00:00")) << date;
  }
  EXPECT_EQ(ToDateString(GetTodayEnd()), "2026年01月04日");
  EXPECT_FALSE(IsToday(GetTodayEnd() + 1));
  // This week is a span looking back from now, not the calendar week: exactly kWeekMs ago is in, a
  // millisecond more is out.
  EXPECT_TRUE(IsInWeek(Now() - kWeekMs));
  EXPECT_FALSE(IsInWeek(Now() - kWeekMs - 1));
  EXPECT_EQ(FormatSecondsTo_mmss(605), "10:05");
}

}  // namespace
}  // namespace Quarvel
