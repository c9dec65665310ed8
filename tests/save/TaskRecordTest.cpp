/*
 * Checks the record of daily and weekly tasks: its exact stored text, when changes reach the pref,
 * and how an older record is read. Data() changes the live record, while Stored() parses the pref
 * afresh, so comparing through it shows that a change was really written.
 */
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

class TaskRecordTest : public BareGameTest {
 protected:
  /// What a start would find if the process were killed now.
  LocalTaskVO Stored() { return LocalTaskVO::FromJson(TextPref("Pref_Task")); }
};

TEST_F(TaskRecordTest, TheRollOverIsStoredAtOnceInTheSaveFormat) {
  StartInMainScene();
  // The whole text is compared, so key order and spellings such as Cliam belong to the format.
  EXPECT_EQ(TextPref("Pref_Task"),
            R"({"dailyTaskVO":{"DailyGifts":[0,0,0],"DailyTaskItemCliamStateLst":[0,0,0,0,0,0],"smallCar":0,)"
            R"("midCar":0,"bigCar":0,"shareCount":0,"onlineSeconds":0,"_giftLst":[0,0,0],)"
            R"("_itemClaimStateLst":[0,0,0,0,0,0]},"weeklyTaskVO":{"WeeklyTaskItemCliamStateLst":[0,0,0,0,0,0,0],)"
            R"("WeeklyWatchedVideoCountList":[0,0,0,0,0,0,0],"loginCount":1,"smallCar":0,"midCar":0,"bigCar":0,)"
            R"("finishLevel":0,"_itemClaimStateLst":[0,0,0,0,0,0,0],"_itemVideoCountLst":[0,0,0,0,0,0,0]}})");
}

TEST_F(TaskRecordTest, ClaimsBoxesVideosAndPausesAreStoredAtOnce) {
  StartInMainScene();
  for (const int id : {0, 3, 4, 5}) Data().ClaimDailyTaskItemAward(id);
  EXPECT_EQ(Data().GetDailyGiftExp(), 70);
  EXPECT_EQ(Stored().dailyTaskVO._itemClaimStateLst[5], 1);

  Data().AwardTaskGiftAward(1);
  EXPECT_EQ(Stored().dailyTaskVO._giftLst[1], 1);
  EXPECT_EQ(Pref("CoinSign"), 500);
  EXPECT_TRUE(HasText("恭喜获得500金币!"));

  Data().ClaimWeeklyTaskItemAward(6);
  EXPECT_EQ(Stored().weeklyTaskVO._itemClaimStateLst[6], 1);
  EXPECT_EQ(Data().IncreaseWeeklyWatchVideo(2), 1);
  EXPECT_EQ(Stored().weeklyTaskVO._itemVideoCountLst[2], 1);

  // Car counts are looked for in the store only once the game signals that it is being left.
  Data().GetLocalTaskVO().AddMidCar(3);
  Runtime::Instance().leaving();
  EXPECT_EQ(Stored().dailyTaskVO.midCar, 3);
}

TEST_F(TaskRecordTest, EachTaskReadsItsOwnCounterFromAnOlderRecord) {
  // This first start uses up the new day and week, so the restart leaves the counts below alone.
  // Stopping before the pref is set keeps the running game from overwriting it.
  StartInMainScene();
  Stop();
  SetPref("Pref_Task", R"({"dailyTaskVO": {"smallCar": 1, "midCar": 20, "bigCar": 300, "shareCount": 4,
      "onlineSeconds": 719, "DailyGifts": [1, 1, 1], "_itemClaimStateLst": [1]}, "weeklyTaskVO": {"loginCount": 6,
      "smallCar": 2, "midCar": 30, "bigCar": 400, "finishLevel": 9, "_itemVideoCountLst": null}})");
  Restart();

  std::vector<int> daily, weekly;
  for (int id = 0; id <= 6; ++id) daily.push_back(Data().GetDailyTaskValue(id));
  for (int id = 0; id <= 6; ++id) weekly.push_back(Data().GetWeeklyTaskValue(id));
  // The digits show which counter was read: 321 is 1 + 20 + 300, and 719 seconds make 11 whole
  // minutes. Daily id 6 is unknown, giving 0 and one error.
  EXPECT_THAT(daily, testing::ElementsAre(1, 20, 300, 321, 4, 11, 0));
  EXPECT_THAT(weekly, testing::ElementsAre(6, 2, 30, 400, 432, 9, 9));
  EXPECT_EQ(log.TakeErrors("error taskSO.id:6"), 1);
  EXPECT_TRUE(Data().IsDailyTaskClaimed(0));
  // Gift states come from _giftLst, absent here, and not from DailyGifts.
  EXPECT_THAT(Data().GetDailyGiftStateList(), testing::Each(0));

  // Reaching the total exactly is enough, 20 of 21 is not; the order given is kept, and task 0 is
  // listed although claimed.
  const TaskSO kTasks[] = {{.id = 5, .total = 11}, {.id = 1, .total = 21}, {.id = 0, .total = 1}};
  EXPECT_THAT(Data().GetDailyTaskHasCompleteList(kTasks), testing::ElementsAre(5, 0));
}

}  // namespace
}  // namespace Quarvel
