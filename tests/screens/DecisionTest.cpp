// The moment a lot is decided: from the frame in which no car is left parked it is won, whatever the clock, the
// player's taps or a quit do next; a loss holds it until a revive; and either way the win is stored and paid once.
#include "LoopTest.h"
#include "save/LocalTaskVO.h"
#include "screens/hub/RandomCoin.h"
#include "screens/level/LevelScreens.h"
#include "screens/race/TimeRace.h"
#include "screens/ranks/RankScores.h"

namespace Quarvel {
namespace {

class DecisionTest : public LoopTest {
 protected:
  DecisionTest() {
    SetPref("CoinSign", 1000);
    SetPref("winningStreakSign", 2);
  }

  /// Swipes the car out, and waits until it has left its bay.
  void ClearTheLot() {
    SwipeCar(kLeftwards);
    WaitUntil([] { return TheLot().GetInParkCarList().empty(); });
  }

  static bool RibbonPlays() { return World::Instance().Root().Find("ColorRibborn") != nullptr; }

  static bool Interactable(std::string_view name) {
    const std::optional<View::Target> button = Driver::FindButton(name);
    return button && button->interactable;
  }

  /// Each control is in view, and rests.
  static void ExpectEveryControlRests() {
    for (const char* name : kControls) {
      const std::optional<View::Target> button = Driver::FindButton(name);
      ASSERT_TRUE(button) << name << " is not in view";
      EXPECT_FALSE(button->interactable) << name;
    }
  }

  /// Every control of the display and its hub that leads away, covers the lot or pays.
  static constexpr std::array kControls{"challengeBtn", "SkinBtn",    "DailyTaskBtn", "btn_rank",   "btn_fuli",
                                        "timeCrossBtn", "SignInBtn",  "StopBtn",      "BuildBtn",   "CoinPanel",
                                        "removeCarBtn", "addWalkBtn", "Btn_AddTime",  "RefreshBtn", "Btn_RandomCoin"};
};

TEST_F(DecisionTest, ALotWithNoCarParkedIsWonThereAndThenWhateverTheClockSays) {
  // Two seconds run out while the car is still on the road; the street coin and the coin bubble are out by then.
  SetPref("TimeCorssStateSign", CrossState::kOffered);
  Play(21, {.time = 2, .walk = 99});
  Wait(RandomCoin::kWaitSeconds + 1);
  ASSERT_TRUE(Interactable("Btn_RandomCoin"));
  ASSERT_TRUE(NodeAt("nowJumpCoin/金币").Active());
  ClearTheLot();
  const std::string clock = Clock();

  EXPECT_EQ(Pref("LevelSign"), 22);
  EXPECT_EQ(Pref("winningStreakSign"), 3);
  EXPECT_EQ(Coins(), 1215);
  EXPECT_EQ(TextAt("HomePanel/CoinPanel"), "1000") << "the win's coins show as they fly in";
  EXPECT_EQ(DataMgr::Instance->GetLocalTaskVO().weeklyTaskVO.finishLevel, 1);
  EXPECT_EQ(RankScores::Of(RankList::Today), 1);
  ExpectEveryControlRests();

  // The street coin goes, and the item would find no car to remove.
  EXPECT_FALSE(NodeAt("nowJumpCoin/金币").Active());
  LevelScreens::OpenItemPop("ItemRemoveCarPop");
  EXPECT_TRUE(HasText("已经没有可以移走的车了!"));
  Wait(1);
  EXPECT_FALSE(Shows("HumanCoinPanel") || Shows("ItemRemoveCarPop"));

  WaitForScreen("WinPanel");
  EXPECT_EQ(Clock(), clock);
  EXPECT_EQ(TimesPlayed("fx_Fail"), 0);
  EXPECT_FALSE(Shows("FailPanel"));
  Press("startBtn");
  CloseVideo();
  ExpectLevelStarts(22);
  EXPECT_EQ(Coins(), 1215);
}

// Nothing covers the coin while the scene is left or the lot is won, so the lot itself must refuse the tap once the
// attempt is over; here the attempt is ended by hand, with nothing over the lot.
TEST_F(DecisionTest, TheStreetCoinAnswersATapOnlyWhileTheAttemptIsInPlay) {
  for (const bool inPlay : {true, false}) {
    SCOPED_TRACE(inPlay ? "in play" : "over");
    Play(21);
    const Node& coin = NodeAt("nowJumpCoin/金币");
    WaitUntil([&] { return coin.Active(); }, 40);
    if (!inPlay) TheLot().GiveUp();
    Drive().Tap(PointOf(coin.Position()));
    Wait(0.5);
    EXPECT_EQ(Shows("HumanCoinPanel"), inPlay);
    Stop();
  }
}

// The hub's ways out rest while the last car drives out; should the scene go all the same, or the game be closed, the
// win is whole, and the cars still on the road count for nothing more.
TEST_F(DecisionTest, LeavingOrQuittingWhileTheLastCarDrivesOutKeepsTheWholeWin) {
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "left for the city");
    SetPref("CoinSign", 1000);
    SetPref("winningStreakSign", 2);
    Play(21);
    const LocalWeeklyTaskVO before = DataMgr::Instance->GetLocalTaskVO().weeklyTaskVO;
    const int todaysWins = RankScores::Of(RankList::Today);
    ClearTheLot();
    for (const char* away : {"BuildBtn", "challengeBtn"}) {
      const std::optional<View::Target> button = Driver::FindButton(away);
      ASSERT_TRUE(button);
      Drive().Tap(button->rect.Center());
    }
    Wait(0.5);
    EXPECT_EQ(Scene(), "Main");
    EXPECT_FALSE(Shows("ChallengePanel"));
    ASSERT_FALSE(TheLot().Cars().empty()) << "the car is still on its way out";

    DrawLevel(kOneCar, kGenerous, 23);
    DrawLevel(kOneCar, kGenerous, 22);
    if (quit) {
      Restart();
    } else {
      SceneMgr::Instance->ToBuildScene();
      WaitForScene("Build");
      Wait(3);
      SceneMgr::Instance->ToMainScene();
      WaitForScene("Main");
      Wait(1);
    }
    EXPECT_EQ(Pref("LevelSign"), 22);
    EXPECT_EQ(Pref("winningStreakSign"), 3);
    EXPECT_EQ(Coins(), 1215);
    const LocalWeeklyTaskVO& week = DataMgr::Instance->GetLocalTaskVO().weeklyTaskVO;
    EXPECT_EQ(week.finishLevel, before.finishLevel + 1);
    EXPECT_EQ(week.GetTotal(), before.GetTotal() + 1) << "the car on the road counted once, with the win";
    EXPECT_EQ(RankScores::Of(RankList::Today), todaysWins + 1);

    // The next level is a level like any other.
    TapToStart();
    EXPECT_EQ(TheLot().CarsLeft(), 1);
    Win();
    Press("startBtn");
    CloseVideo();
    ExpectLevelStarts(23);
    EXPECT_EQ(Coins(), 1215 + 220);
    Stop();
  }
}

TEST_F(DecisionTest, ALossHoldsTheAttemptAndARevivedLotThatWasClearedMeanwhileIsWon) {
  Play(21, {.time = 2, .walk = 99});
  SwipeCar(kRightwards);
  WaitForScreen("FailPanel");
  // As a car that drove off its bay in the frames before the dialog held the lot.
  TheLot().RemoveCar(true);
  Wait(1);
  EXPECT_EQ(Pref("LevelSign"), 21);
  EXPECT_EQ(Coins(), 1000);

  Press("aliveBtn");
  FinishVideo();
  EXPECT_EQ(Pref("LevelSign"), 22);
  EXPECT_EQ(Coins(), 1215);
  const std::string clock = Clock();
  WaitForScreen("WinPanel");
  EXPECT_EQ(Clock(), clock) << "the clock holds once the lot is won";
  Press("startBtn");
  CloseVideo();
  ExpectLevelStarts(22);
  EXPECT_EQ(Coins(), 1215);
}

TEST_F(DecisionTest, ALevelBuiltAnewDuringTheCelebrationDropsItAndPaysNothingMore) {
  options.debug = true;
  SetPref("winningStreakSign", 0);
  Play(5);
  Press("AfterLevelBtn");
  // Past the buttons' guard against a double tap, and still within the ribbon.
  Wait(1.1);
  ASSERT_TRUE(RibbonPlays());
  Press("FrontLevelBtn");
  Wait(5);
  EXPECT_FALSE(Shows("WinPanel") || RibbonPlays());
  EXPECT_EQ(Pref("LevelSign"), 5);
  EXPECT_EQ(Coins(), 1205);
  EXPECT_EQ(TextAt("HomePanel/CoinPanel"), "1205");
  EXPECT_EQ(TextAt("HomePanel/Level"), "关卡 5");
  ExpectPlayable();
}

/// A lot of one car that lasts a second or a few, swiped at every frame of a second. The clock counts its first second
/// on a half-second beat from the first move, so across the frames its end falls anywhere within half a second: before
/// the car has left its bay (with one second), or about when it is counted off, three seconds later (with four).
/// Whatever the frame, the attempt ends won or lost, never both, and a win pays once.
class DecisionSweepTest : public DecisionTest, public testing::WithParamInterface<int> {
 protected:
  /// The car goes round three sides of the ring.
  static constexpr const char* kLongWayOut = R"(
      ..........
      ..........
      ..........
      ..........
      ..........
      ..........
      ..........
      ..........
      ..AAA.....
      ..AAA.....)";
};

TEST_P(DecisionSweepTest, EveryAttemptEndsWonOrLostAndAWinPaysOnce) {
  const int seconds = GetParam();
  int won = 0, lost = 0;
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(frame);
    SetPref("CoinSign", 1000);
    SetPref("LevelSign", 30);
    SetPref("winningStreakSign", 0);
    DrawLevel(kLongWayOut, {.time = seconds, .walk = 99}, 31);
    DrawLevel(kLongWayOut, {.time = seconds, .walk = 99}, 30);
    StartInMainScene();
    TapToStart();
    const auto failsBefore = TimesPlayed("fx_Fail");
    Drive().Frames(frame);
    SwipeCar(kRightwards);
    WaitUntil([] { return Shows("WinPanel") || Shows("FailPanel"); }, 20);
    Wait(1);
    if (Shows("FailPanel")) {
      ++lost;
      EXPECT_FALSE(Shows("WinPanel"));
      EXPECT_EQ(Pref("LevelSign"), 30);
      EXPECT_EQ(Coins(), 1000);
      // A revive lets the attempt go on, and a lot cleared meanwhile is won at once; giving up ends it.
      if (frame % 2 == 0) {
        Press("aliveBtn");
        FinishVideo();
        const int seconds = HomePanel::Instance->nowTime;
        WaitForScreen("WinPanel");
        EXPECT_EQ(HomePanel::Instance->nowTime, seconds) << "the clock holds once the lot is won";
      } else {
        Press("nextBtn");
        Wait(6);
        EXPECT_FALSE(Shows("WinPanel"));
        EXPECT_EQ(Pref("LevelSign"), 30);
        EXPECT_EQ(Coins(), 1000);
        Stop();
        continue;
      }
    } else {
      ++won;
      EXPECT_EQ(TimesPlayed("fx_Fail"), failsBefore);
    }
    EXPECT_EQ(Pref("LevelSign"), 31);
    EXPECT_EQ(Coins(), 1205);
    Press("startBtn");
    CloseVideo();
    WaitForScreen("StartPanel");
    Wait(1);
    EXPECT_EQ(Coins(), 1205);
    EXPECT_FALSE(Shows("FailPanel"));
    Stop();
  }
  RecordProperty("won", won);
  RecordProperty("lost", lost);
  EXPECT_EQ(won + lost, 60);
  if (seconds == 1) {
    // The race that the sweep is for: the clock ends before the car has left its bay on some frames, after on others.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
  } else {
    EXPECT_EQ(won, 60)
        << "a clock that runs out once the car has left its bay, as it drives or is counted off, loses nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Seconds, DecisionSweepTest, testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace Quarvel
