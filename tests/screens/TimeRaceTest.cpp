/*
 * Checks the timed race: its offer after a win, its four stages with their prizes, its clock and
 * its screen. Most cases write a race into the save and start the game on it, so a single win can
 * reach a stage. The stages end at 5, 15, 25 and 40 passed levels, and what the save holds
 * afterwards is compared with what the bar, the button and the race screen show.
 */
#include "LoopTest.h"

namespace Quarvel {
namespace {

class TimeRaceTest : public LoopTest {
 protected:
  /// A race that began an hour and a half ago.
  void JoinRace(int passed, int stage, int secondsLeft = 30'600) {
    SetPref("TimeCorssStateSign", CrossState::kRunning);
    SetPref("TimeCorssLevelBeginSign", std::to_string(kNoonSeconds - 5400));
    SetPref("TimeCorssLevelEndSign", std::to_string(kNoonSeconds + secondsLeft));
    SetPref("TimeCorssLevelRealNumsSign", passed);
    SetPref("TimeCorssLevelAwardSign", stage);
    Play(21);
  }

  static std::string Bar() { return TextAt("RaceBar/Slider"); }
};

TEST_F(TimeRaceTest, AWinBringsTheOfferAheadOfTheGift) {
  SetPref("TimeCorssLevelUseSign", 1);
  SetPref("TimeCorssLevelNumsSign", 2);
  Play(11);
  EXPECT_FALSE(CanPress("timeCrossBtn"));
  Win();
  Press("startBtn");
  CloseVideo();
  TapToStart();
  EXPECT_TRUE(Shows("TimeCrossPanel"));
  EXPECT_FALSE(Shows("LevelGiftPanel"));
  // The race screen is closed first and the gift behind it second, which shows that the gift was
  // put off and not dropped.
  Press("returnBtn");
  Press("closeBtn");
  EXPECT_EQ(TextAt("timeCrossBtn"), "开始");

  Press("timeCrossBtn");
  Press("beginBtn");
  const std::string end = Pref<std::string>("TimeCorssLevelEndSign");
  EXPECT_EQ(std::stoll(end) - std::stoll(Pref<std::string>("TimeCorssLevelBeginSign")), 36'000);
  EXPECT_EQ(TextAt("timeCrossBtn"), "10时00分");
  EXPECT_EQ(Bar(), "0/5");

  Wait(5);
  Press("timeCrossBtn");
  Wait(0.5);
  // Leaves out the last digit, so any time from 09:59:50 to 09:59:59 passes and a few slow frames
  // do no harm.
  EXPECT_TRUE(HasText("09:59:5"));
  Press("beginBtn");
  // The same button that began the race must not begin it again: the stored end stays as it was.
  EXPECT_EQ(Pref<std::string>("TimeCorssLevelEndSign"), end);
  ExpectPlayable();
}

TEST_F(TimeRaceTest, EachStagePaysItsPrizeAndTheBarMovesOn) {
  struct Case {
    int passed, stage, chips;
    int coinsAfter, stageAfter, chipsAfter;
    const char *bar, *nextPrize;
  };
  // Four passed and one win make five, which completes stage 0: 500 coins, stage 1, and a bar that
  // reads 5/15. The last stage pays a chip while fewer than five are held, and 2000 coins once
  // there are five. A null `nextPrize` means that no coin text is checked.
  for (const Case& race : std::vector<Case>{{2, 0, 0, 0, 0, 0, "3/5", "+500"},
                                            {4, 0, 0, 500, 1, 0, "5/15", "+1000"},
                                            {14, 1, 0, 1000, 2, 0, "15/25", "+1000"},
                                            {24, 2, 5, 1000, 3, 5, "25/40", "+2000"},
                                            {24, 2, 0, 1000, 3, 0, "25/40", nullptr},
                                            {39, 3, 4, 0, 4, 5, "40/40", nullptr},
                                            {39, 3, 5, 2000, 4, 5, "40/40", nullptr}}) {
    SCOPED_TRACE(fmt::format("{} passed, {} chips", race.passed, race.chips));
    SetPref("CoinSign", 0);
    SetPref("winningStreakSign", 0);
    SetPref("TimeCorssGetSceneSkinChipSign", race.chips);
    JoinRace(race.passed, race.stage);
    Win();
    // The 205 is the win's own pay, kept apart from the prize: 200 and 5 for the first win of a
    // streak.
    EXPECT_EQ(Coins(), race.coinsAfter + 205);
    EXPECT_EQ(Pref("TimeCorssLevelAwardSign"), race.stageAfter);
    EXPECT_EQ(Pref("TimeCorssGetSceneSkinChipSign"), race.chipsAfter);

    Press("startBtn");
    CloseVideo();
    ExpectLevelStarts(22);
    EXPECT_EQ(Bar(), race.bar);
    // After the fourth stage the bar is hidden, though its text can still be read as 40/40.
    EXPECT_EQ(NodeAt("RaceBar").Active(), race.stageAfter < 4);
    EXPECT_EQ(NodeAt("RaceBar/Chip").Active(), race.stageAfter == 3 && !race.nextPrize);
    if (race.nextPrize) {
      EXPECT_EQ(TextAt("RaceBar/GetCoin"), race.nextPrize);
    }
  }
}

TEST_F(TimeRaceTest, QuittingDuringTheAwardLosesNothing) {
  JoinRace(4, 0);
  SwipeCar(kLeftwards);
  WaitForScreen("StarPop");
  EXPECT_FALSE(CanPress("SkinBtn"));
  Restart();
  // The prize and the win's pay are in the save before their screens have finished, so a restart
  // in the middle finds both.
  EXPECT_EQ(Coins(), 500 + 205);
  TapToStart();
  Win();
  // The second win's base, and the prize not a second time.
  EXPECT_EQ(Coins(), 500 + 205 + 210);
}

TEST_F(TimeRaceTest, TheRaceScreenAndTheGiftHoldALevelInPlay) {
  struct Case {
    const char *open, *close;
  };
  for (const Case& screen : std::vector<Case>{{"timeCrossBtn", "returnBtn"}, {"giftRec", "closeBtn"}}) {
    SCOPED_TRACE(screen.open);
    SetPref("TimeCorssStateSign", CrossState::kOffered);
    Play(12);
    Press("closeBtn");
    SwipeCar(kRightwards);
    Wait(1.5);
    Press(screen.open);
    Wait(0.5);
    // The clock is read only once the screen is open. It must stand still for ten seconds and move
    // again after closing, which shows that it was held and not merely never started.
    const std::string clock = Clock();
    Wait(10);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Clock(), clock);
    Press(screen.close);
    Wait(1.5);
    EXPECT_NE(Clock(), clock);
    ExpectPlayable();
  }
}

TEST_F(TimeRaceTest, TheRaceScreenCountsDownAndHidesItsTipsOverAHeldLevel) {
  JoinRace(12, 1);
  SwipeCar(kRightwards);
  Press("timeCrossBtn");
  Wait(0.5);
  const std::string left = TextAt("TimeCrossPanel/Clock");
  Wait(2);
  // The countdown goes on although the level below is held, so it can't depend on the level's
  // time.
  EXPECT_NE(TextAt("TimeCrossPanel/Clock"), left);
  Press("award2");
  Wait(1.7);
  EXPECT_FALSE(HasText("通过15关"));
  Press("beginBtn");
  ExpectPlayable();
}

TEST_F(TimeRaceTest, ARaceThatRunsOutIsOverAndACompletedOneShowsItsTime) {
  JoinRace(12, 1, 20);
  EXPECT_EQ(TextAt("timeCrossBtn"), "0时00分");
  Wait(20);
  EXPECT_EQ(TextAt("timeCrossBtn"), "已结束");
  EXPECT_FALSE(NodeAt("RaceBar").Active());
  Press("timeCrossBtn");
  Wait(0.5);
  EXPECT_TRUE(HasText("比赛已经结束！"));

  SetPref("TimeCorssLevelAwardSign", 4);
  Restart();
  TapToStart();
  Press("timeCrossBtn");
  Wait(0.5);
  // The race began 5400 seconds before noon, which gives the hour and a half shown here.
  EXPECT_TRUE(HasText("耗时:1时30分"));
  Press("beginBtn");
  ExpectPlayable();
}

TEST_F(TimeRaceTest, OnlyAPrizeYetToBeWonShowsItsTip) {
  JoinRace(12, 1);
  Press("timeCrossBtn");
  Press("award1");
  Press("award2");
  Wait(1);
  // Stage 1 means that the first prize is won, so its tip stays away while the second's is shown.
  // That tip is still there after one second and gone after 1.6.
  EXPECT_FALSE(HasText("通过5关"));
  EXPECT_TRUE(HasText("通过15关"));
  Wait(0.6);
  EXPECT_FALSE(HasText("通过15关"));
}

TEST_F(TimeRaceTest, ATipHidesNothingButItsOwnPrizesLevels) {
  SetPref("TimeCorssStateSign", CrossState::kOffered);
  Play(21);
  Press("timeCrossBtn");
  for (const auto& [prize, levels] : std::vector<std::pair<int, int>>{{1, 5}, {2, 15}, {3, 25}, {4, 40}}) {
    SCOPED_TRACE(levels);
    Press(fmt::format("award{}", prize));
    Wait(0.5);
    const Rect tip = NodeAt(fmt::format("tip{}", prize)).WorldRect();
    // World y grows upwards and the flipped screen's downwards, so the corners swap their y to
    // keep `min` the smaller one.
    const Rect balloon{View::Flipped(Canvas::ToScreen({tip.min.x, tip.max.y})),
                       View::Flipped(Canvas::ToScreen({tip.max.x, tip.min.y}))};
    const std::vector<View::Label> labels = View::Texts();
    // Without a label known to be on the screen, the loop below could pass by having nothing to
    // compare.
    ASSERT_TRUE(std::ranges::any_of(labels, [](const View::Label& label) { return label.text == "10:00:00"; }));
    for (const View::Label& label : labels) {
      // Left out are other screens, the tips' own words, and the level number of the prize that
      // was tapped, which its tip may cover.
      if (label.screen != "TimeCrossPanel" || label.text.starts_with("通过") ||
          label.text == fmt::format("{}关", levels)) {
        continue;
      }
      EXPECT_TRUE(label.rect.Intersection(balloon).Empty()) << label.text;
    }
    // Lets this tip go before the next is tapped, so that two never show together.
    Wait(1.5);
  }
}

}  // namespace
}  // namespace Quarvel
