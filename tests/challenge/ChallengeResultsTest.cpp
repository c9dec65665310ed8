/*
 * Runs the same payment checks on two results screens, and checks the stars of the puzzle's screen
 * separately. Each parameterised test begins on an open screen with a stored prize of 300, works
 * the video and claim buttons, and compares the saved coins with the 1000 the player began with.
 * Paid() waits for the main scene first, so it belongs after the step that leaves the screen.
 */
#include "ChallengeTest.h"
#include "challenge/ChallengeResults.h"
#include "challenge/hrd/HrdWinLayer2.h"
#include "screens/reward/MultiplierWheel.h"

namespace Quarvel {
namespace {

struct Screen {
  const char* name;
  const char* video;
  const char* claim;
};

class ChallengeResultsTest : public ChallengeTest, public testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    StartGame();
    DontDestroy::Instance->SetChallengeLevel(1);
    SceneMgr::Instance->ToChallengeScene();
    WaitForScreen("ChallengeMainPanel");
    // As the win opens it, with the prize that the win has stored.
    UIMgr::Current().Open<ChallengeResults>(
        GetParam().name, UIType::Panel, [](ChallengeResults& results) { results.TakePrize(WinPrize::Store(kPrize)); });
    WaitForScreen(GetParam().name);
    Wait(0.7);
    // Both points are read once and reused for later taps, so the screen must have come to rest
    // before this.
    video = PointOf(GetParam().video);
    claim = PointOf(GetParam().claim);
  }

  /// What the screen has paid by the time the player is back.
  int Paid() {
    // Reads the stored balance, not a label: 1300 in the pref gives 300.
    WaitForScene("Main");
    return static_cast<int>(Pref("CoinSign")) - kCoins;
  }

  Vec2 video{0}, claim{0};
};

TEST_P(ChallengeResultsTest, AVideoPaysWhatTheWheelStoppedAt) {
  Drive().Tap(video);
  // Read while the video is still open, because the claim below leads away from the screen.
  const int shown = std::stoi(TextAt(fmt::format("{}/Lines/Label", GetParam().video)));
  FinishVideo();
  Drive().Tap(claim);
  EXPECT_TRUE(HasText(fmt::format("恭喜获得{}金币", shown)));
  EXPECT_GE(shown, 2 * kPrize);
  EXPECT_EQ(Paid(), shown);
}

TEST_P(ChallengeResultsTest, AfterAClosedVideoThePrizeIsStillPaid) {
  Drive().Tap(video);
  CloseVideo();
  EXPECT_TRUE(NodeAt("Offer").Require<MultiplierWheel>().Stopped());
  Press(GetParam().claim);
  EXPECT_EQ(Paid(), kPrize);
}

TEST_P(ChallengeResultsTest, HammeringBothButtonsPaysOnce) {
  // Even taps claim and odd ones ask for the video. The claim comes first, so the plain prize is
  // expected; 200 bounds the loop if the main scene never comes.
  for (int taps = 0; taps < 200 && Scene() != "Main"; ++taps) Drive().Tap(taps % 2 == 0 ? claim : video);
  EXPECT_EQ(Paid(), kPrize);
  EXPECT_FALSE(VideoPlaying());
}

TEST_P(ChallengeResultsTest, AClaimThatOvertakesTheVideoIsTheOnlyPayment) {
  // Calling the handlers directly leaves no frame between the two clicks, so the claim arrives
  // while the video is still unfinished.
  NodeAt(GetParam().video).Require<Button>().onClick();
  NodeAt(GetParam().claim).Require<Button>().onClick();
  FinishVideo();
  EXPECT_EQ(Paid(), kPrize);
}

TEST_F(ChallengeTest, ThePuzzlesResultsShowTheStarsTheyAreGivenAndStoreNone) {
  StartGame();
  DontDestroy::Instance->SetChallengeLevel(4);
  for (const int stars : {2, 1, 3}) {
    UIMgr::Current().Open<Hrd::HrdWinLayer2>("HrdWinLayer2", UIType::Pop,
                                             [stars](Hrd::HrdWinLayer2& screen) { screen.SetStars(stars); });
    Wait(1);
    EXPECT_EQ(TextAt("HrdWinLayer2/Card/Title"), stars == 3 ? "完美过关" : "挑战成功");
    for (int medal = 0; medal < 3; ++medal) {
      // With 2 stars, Lit0 and Lit1 are active and Lit2 is not.
      EXPECT_EQ(NodeAt(fmt::format("HrdWinLayer2/Lit{}", medal)).Active(), medal < stars) << stars;
    }
    NodeAt("HrdWinLayer2").Destroy();
  }
  EXPECT_EQ(State(4), 0) << "the win has stored them";
  EXPECT_EQ(Save().GetMedalNums(), 0);
  // One report for each of the three openings.
  EXPECT_THAT(reports, testing::Contains(R"(pass_level{"level_id":4,"gameplay_id":2})").Times(3));
}

// The screen's name becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Both, ChallengeResultsTest,
                         testing::Values(Screen{"ChallengeWinPanel", "seeAdBtn", "startBtn"},
                                         Screen{"HrdWinLayer2", "Btn_Video", "Btn_Claim"}),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace Quarvel
