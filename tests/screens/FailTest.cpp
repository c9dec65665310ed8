/*
 * Plays a one-car level into three kinds of loss and checks both ways on from there: a finished
 * video continues the level, while giving up ends the streak and leads past the wheel to the same
 * level again. Lose starts the game anew and returns with FailPanel open, and GiveUp goes one
 * press further. Streak, coins and level live in the save, so the tests set them before the game
 * starts.
 */
#include "LoopTest.h"
#include "play/LotBuilder.h"

namespace Quarvel {
namespace {

class FailTest : public LoopTest {
 protected:
  static constexpr const char* kPedestrianAhead = R"(
      ..........
      .AAA...1.|
      .AAA...1.|
      ..........
      ..........
      ..........
      ..........
      ..........
      ..........
      ..........)";

  void Lose(int level, FailType type) {
    // A swipe to the right ends at the wall, so with walk at 1 it spends the last step and the car
    // is still in the lot. With time at 3 the clock runs out while FailPanel is awaited. The other
    // limits stay high, so that one cause alone ends the level.
    const Levels::Limits limits{.time = type == FailType::NoTime ? 3 : 600, .walk = type == FailType::NoWalk ? 1 : 9};
    Play(level, limits, type == FailType::KillMan ? kPedestrianAhead : kOneCar);
    SwipeCar(kRightwards);
    WaitForScreen("FailPanel");
    Wait(0.5);
  }

  void GiveUp(int level) {
    Lose(level, FailType::NoWalk);
    Press("nextBtn");
    Wait(1);
  }
};

TEST_F(FailTest, EachLossHoldsTheLevelUntilAFinishedVideoContinuesIt) {
  struct Case {
    FailType type;
    const char *reason, *offer, *counter;
  };
  // The counters follow from the limits in Lose: 1 step - 1 + 3 = 3, a clock at zero gains 30
  // seconds, and after the hit 9 - 1 + 3 = 11.
  for (const Case& loss : std::vector<Case>{{FailType::NoWalk, "步数耗尽", "步数+3", "步数:3"},
                                            {FailType::NoTime, "时间耗尽", "加时", "时间:00:30"},
                                            {FailType::KillMan, "别撞行人", "复活", "步数:11"}}) {
    SCOPED_TRACE(loss.reason);
    SetPref("winningStreakSign", 4);
    Lose(5, loss.type);
    EXPECT_EQ(TextAt("FailPanel/Title"), loss.reason);
    EXPECT_EQ(TextAt("aliveBtn"), loss.offer);
    EXPECT_EQ(TextAt("winTipsObj/Nums"), "4");

    Press("aliveBtn");
    WalkOutOfVideo();
    EXPECT_TRUE(Shows("FailPanel"));
    EXPECT_EQ(Time::Scale(), 0);
    Press("aliveBtn");
    FinishVideo();
    Wait(0.2);
    EXPECT_TRUE(HasText(loss.counter));
    EXPECT_EQ(Pref("winningStreakSign"), 4);
    WaitForRest();
    ExpectPlayable();
  }
}

TEST_F(FailTest, TheDialogWarnsOfAStreakOnlyWhenThereIsOneToBreak) {
  for (const int streak : {1, 0}) {
    SCOPED_TRACE(streak);
    SetPref("winningStreakSign", streak);
    Lose(5, FailType::NoWalk);
    EXPECT_EQ(HasText("放弃将中断"), streak > 0);
    EXPECT_EQ(HasText("就差一点，继续挑战吧!"), streak == 0);
  }
}

TEST_F(FailTest, GivingUpEndsTheStreakAndStartsTheSameLevelAgain) {
  for (const FailType type : {FailType::NoWalk, FailType::NoTime, FailType::KillMan}) {
    SetPref("winningStreakSign", 4);
    Lose(2, type);
    Press("nextBtn");
    if (type == FailType::KillMan) {
      EXPECT_FALSE(TheLot().Builder().People().at(0)->Active()) << "the one who was hit";
    }
    Press("startBtn");
    EXPECT_EQ(Pref("winningStreakSign"), 0);
    ExpectLevelStarts(2);
  }
  EXPECT_EQ(ForcedVideos(), 0u);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(FailTest, TheConsolationWheelPaysOnlyForAFinishedVideo) {
  struct Case {
    const char* button;
    bool watched;
    int coins;
    std::size_t forced;
  };
  for (const Case& way : std::vector<Case>{{"seeAdBtn", true, 1000, 0},
                                           {"seeAdBtn", false, 0, 0},
                                           {"startBtn", true, 1000, 1},
                                           {"startBtn", false, 0, 1}}) {
    SCOPED_TRACE(fmt::format("{} {}", way.button, way.watched));
    SetPref("CoinSign", 0);
    hostCalls.clear();
    GiveUp(5);
    TapWheelAt(-20, way.button);
    way.watched ? FinishVideo() : CloseVideo();
    // A closed seeAdBtn video leaves the wheel open, so startBtn has to be pressed to go on. The
    // row expects no forced video from that press.
    if (!way.watched && !way.forced) Press("startBtn");
    ExpectLevelStarts(5);
    EXPECT_EQ(Coins(), way.coins);
    EXPECT_EQ(ForcedVideos(), way.forced);
  }
}

TEST_F(FailTest, ALevelWithoutTimeIsLostBeforeTheFirstMove) {
  // Play would tap the start screen at once. Here the loss comes while that screen still waits, so
  // the tap follows the revival.
  for (const int level : {6, 5}) DrawLevel(kOneCar, {.time = 0, .walk = 9}, level);
  SetPref("LevelSign", 5);
  StartInMainScene();
  WaitForScreen("FailPanel");
  EXPECT_EQ(TextAt("FailPanel/Title"), "时间耗尽");
  Press("aliveBtn");
  FinishVideo();
  TapToStart();
  EXPECT_EQ(Clock(), "时间:00:30");
  ExpectPlayable();
}

TEST_F(FailTest, ACarOnTheRoadDoesNotWinALevelThatWasGivenUp) {
  GiveUp(5);
  TheLot().RemoveCar(true);
  Wait(15);
  EXPECT_FALSE(Shows("WinPanel"));
  EXPECT_EQ(Pref("LevelSign"), 5);
}

TEST_F(FailTest, TheDisplayComesBackOnTheFirstLevelWhichHasNoStartScreen) {
  StartInMainScene();
  Wait(1.5);
  Drive().Drag({300, 1000}, {340, 1000});
  // This level is not drawn by the test, so the wait until its clock runs out is read from the
  // display.
  Wait(HomePanel::Instance->nowTime);
  Press("nextBtn");
  Press("startBtn");
  EXPECT_TRUE(CanPress("StopBtn"));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Quarvel
