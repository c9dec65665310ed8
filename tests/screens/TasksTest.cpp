/*
 * Drives the daily and weekly task lists through their buttons, with car counts written straight
 * into the save's record instead of being played for. Claims and watched videos complete tasks,
 * the daily ones fill the bar that opens the boxes, and coin totals show what has been paid.
 * Restarts on chosen dates then check what the save keeps and when a day or a week begins anew.
 */
#include "LoopTest.h"
#include "screens/tasks/TaskLayer.h"

namespace Quarvel {
namespace {

class TasksTest : public LoopTest {
 protected:
  void OpenTasks(std::string_view tab = "Btn_TabDaily") {
    Press("DailyTaskBtn");
    Wait(0.5);
    Press(tab);
    Wait(0.1);
  }

  void Reopen(const std::string& date, std::string_view tab = "Btn_TabDaily") {
    Restart(date);
    TapToStart();
    OpenTasks(tab);
  }

  /// The rows' buttons share their names. As `Press`, waits out the moment after a tap that opened something.
  void TapIn(const std::string& row, const std::string& button) {
    const Node& node = NodeAt(row + "/" + button);
    // A failure here ends this helper but not the test that called it, so later checks may fail in
    // its wake.
    ASSERT_TRUE(node.Active()) << row << " does not show " << button;
    WaitUntil([] { return !Input::SwallowsPresses(); });
    Drive().Tap(View::Flipped(Canvas::ToScreen(node.WorldRect().Center())));
  }

  void WatchFor(const std::string& row) {
    Wait(1.1);
    TapIn(row, "Btn_Video");
    FinishVideo();
  }

  static bool Claimed(const std::string& row) { return NodeAt(row + "/m_objClaimed").Active(); }
  static bool Waits(const std::string& box) { return NodeAt(box + "/RedPoint").Active(); }
  static LocalTaskVO& Record() { return DataMgr::Instance->GetLocalTaskVO(); }
};

TEST_F(TasksTest, ADaysTasksOpenEachBoxOnceAndBeginAnewTheNextDay) {
  Play(5);
  Record().AddBigCar(50);
  Record().AddSmallCar(139);
  OpenTasks();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(TextAt("Daily0/m_imgJd"), "139/140");
  EXPECT_FALSE(NodeAt("Daily0/Btn_Claim").Active());
  Press("Btn_Box1");
  EXPECT_EQ(Coins(), 0);

  TapIn("Daily2", "Btn_Claim");
  EXPECT_TRUE(HasText("经验 +20"));
  EXPECT_TRUE(Waits("Btn_Box1") && !Waits("Btn_Box2"));
  WaitUntil([] { return NodeAt("Btn_Box1/Icon").LocalScale().x > 1.09f; });
  WaitUntil([] { return !NodeAt("m_rtAnimExp").Active(); });
  // The claim's 20 points fill the bar exactly to the first box, so the effect has to end at that
  // box's x.
  EXPECT_NEAR(NodeAt("m_rtAnimExp").Position().x, NodeAt("Btn_Box1").Position().x, 1) << "where the bar is filled to";
  // The repeated tap on the first box and the tap on the second, still shut, must add nothing to
  // the 300.
  Press("Btn_Box1");
  Press("Btn_Box1");
  Press("Btn_Box2");
  EXPECT_EQ(Coins(), 300);
  EXPECT_FALSE(Waits("Btn_Box1"));

  WatchFor("Daily0");
  WatchFor("Daily3");
  Press("Btn_Box2");
  Press("Btn_Box3");
  EXPECT_EQ(Coins(), 800);

  Reopen("2026-01-05T20:00:00");
  EXPECT_TRUE(Claimed("Daily0") && Claimed("Daily2") && !Claimed("Daily1"));
  WatchFor("Daily1");
  WatchFor("Daily5");
  // The first box has paid already today, so pressing it again adds nothing: the total goes from
  // 800 to 1600 by the 800 still owed.
  for (const char* box : {"Btn_Box1", "Btn_Box2", "Btn_Box3"}) Press(box);
  EXPECT_EQ(Coins(), 1600);
  Press("Btn_Close");
  ExpectPlayable();

  // Just twelve hours after the evening visit, which kept its claims: the tasks turn with the
  // calendar date, not after a full day.
  Reopen("2026-01-06T08:00:00");
  EXPECT_FALSE(Claimed("Daily2"));
  EXPECT_EQ(TextAt("Daily2/m_imgJd"), "0/50");
  WatchFor("Daily2");
  Press("Btn_Box1");
  EXPECT_EQ(Coins(), 1900);
}

TEST_F(TasksTest, WeeklyTasksKeepTheirVideosAndClaimsUntilTheWeekEnds) {
  Play(5);
  Record().AddMidCar(400);
  OpenTasks("Btn_TabWeekly");
  TapIn("Weekly2", "Btn_Claim");
  EXPECT_TRUE(HasText("恭喜获得 800 金币"));
  TapIn("Weekly1", "Btn_Video");
  // A video left early must not count, so two full ones make 2/3 below, not 3/3.
  WalkOutOfVideo();
  EXPECT_EQ(TextAt("Weekly1/Btn_Video"), "(0/3)");
  WatchFor("Weekly1");
  WatchFor("Weekly1");
  EXPECT_EQ(Coins(), 800);

  Reopen("2026-01-11T12:00:00", "Btn_TabWeekly");
  EXPECT_TRUE(Claimed("Weekly2"));
  EXPECT_EQ(TextAt("Weekly1/Btn_Video"), "(2/3)");
  WatchFor("Weekly1");
  EXPECT_TRUE(Claimed("Weekly1"));
  EXPECT_EQ(Coins(), 1800);

  Reopen("2026-01-13T12:00:00", "Btn_TabWeekly");
  EXPECT_FALSE(Claimed("Weekly1") || Claimed("Weekly2"));
  EXPECT_EQ(TextAt("Weekly1/Btn_Video"), "(0/3)");
  // Just under seven days remain, so the new week runs from this start of the game and not from
  // the moment the old one ended.
  EXPECT_EQ(TextAt("RestTime"), "剩余时间 6天23小时");
}

TEST_F(TasksTest, TheWeeksLastMinuteRunsOutWhileTheLevelIsHeld) {
  Play(5);
  Reopen("2026-01-12T11:59:00", "Btn_TabWeekly");
  WaitUntil([] { return TextAt("RestTime") == "剩余时间 00分钟9秒"; }, 60);
  Wait(9.5);
  EXPECT_EQ(TextAt("RestTime"), "剩余时间 00分00秒");
}

TEST(RestTimeText, ShowsTheTwoLargestUnits) {
  // 90001 seconds are 86400 + 3600 + 1: one day and one hour, with the odd second dropped. A
  // negative rest reads as zero.
  EXPECT_EQ(TaskLayer::RestTimeText(90001), "剩余时间 1天01小时");
  EXPECT_EQ(TaskLayer::RestTimeText(3600), "剩余时间 01小时00分钟");
  EXPECT_EQ(TaskLayer::RestTimeText(3599), "剩余时间 59分钟59秒");
  EXPECT_EQ(TaskLayer::RestTimeText(-5), "剩余时间 00分00秒");
}

}  // namespace
}  // namespace Quarvel
