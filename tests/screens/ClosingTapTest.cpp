// Impatient players tap a close button twice. The tap that closes goes no further, wherever the button stands.
#include "LoopTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;

class ClosingTapTest : public LoopTest, public testing::WithParamInterface<Vec2> {
 protected:
  /// Between the two taps of a brisk double tap or double click.
  static constexpr double kDoubleTapGap = 0.25;

  ClosingTapTest() { options.screenSize = GetParam(); }

  /// A level that has had a move, so that the restart button shows, and whose pops bring a forced video.
  void PlayAMove(int level) {
    Play(level);
    SwipeCar(kRightwards);
    WaitForRest();
  }

  void RefuseTheCarItem() {
    Press("removeCarBtn");
    Press("refuseBtn");
    WaitUntil([this] { return VideoPlaying(); });
  }

  /// Taps the button, and taps its centre again as a double tap's second press does. Returns that point.
  Vec2 DoubleTap(std::string_view button) {
    const Vec2 point = Driver::FindButton(button).value().rect.Center();
    Drive().Press(button);
    Wait(kDoubleTapGap);
    Drive().Tap(point);
    return point;
  }

  /// The name of the button that a tap there reaches.
  static std::string ButtonAt(Vec2 point) {
    for (const View::Target& button : View::Buttons()) {
      if (button.rect.Contains(point)) return button.name;
    }
    return {};
  }
};

TEST_P(ClosingTapTest, ADoubleTapOnTheCloseOfAHubScreenOpensNothingUnderIt) {
  struct Case {
    const char *opener, *screen, *close;
  };
  const std::vector<Case> cases{{"StopBtn", "SettingPanel", "backBtn"},
                                {"DailyTaskBtn", "DailyTask", "Btn_Close"},
                                {"SignInBtn", "NewYear2024SignInPanel", "closeBtn"},
                                {"challengeBtn", "ChallengePanel", "closeBtn"}};
  for (const Case& dialog : cases) {
    SCOPED_TRACE(dialog.screen);
    Play(30);
    Press(dialog.opener);
    WaitForScreen(dialog.screen);
    Wait(1);
    const Vec2 point = DoubleTap(fmt::format("{}/{}", dialog.screen, dialog.close));
    Wait(1.5);
    EXPECT_EQ(Scene(), "Main");
    EXPECT_THAT(View::Screens(), ElementsAre("HomePanel"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NE(ButtonAt(point), "") << "the second tap would have reached nothing anyway";
  }
}

TEST_P(ClosingTapTest, ADoubleTapOnTheForcedVideosCloseLeavesTheLevelAsItWas) {
  PlayAMove(11);
  const std::string steps = Steps();
  RefuseTheCarItem();
  const Vec2 point = DoubleTap("Btn_CloseVideo");
  Wait(1.5);
  EXPECT_FALSE(Shows("StartPanel"));
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(ButtonAt(point), "RefreshBtn");
  ExpectPlayable();
}

// A player who sees what the close has uncovered, and means to tap it.
TEST_P(ClosingTapTest, ATapAMomentAfterTheCloseReachesWhatItUncovered) {
  PlayAMove(11);
  RefuseTheCarItem();
  const Vec2 restart = Driver::FindButton("Btn_CloseVideo").value().rect.Center();
  Drive().Press("Btn_CloseVideo");
  Wait(Input::kAfterClosingTap);
  Drive().Tap(restart);
  WaitForScreen("StartPanel");

  Play(30);
  Press("challengeBtn");
  WaitForScreen("ChallengePanel");
  Wait(1);
  const Vec2 coins = Driver::FindButton("ChallengePanel/closeBtn").value().rect.Center();
  Drive().Press("ChallengePanel/closeBtn");
  Wait(Input::kAfterClosingTap);
  Drive().Tap(coins);
  WaitForScreen("AddCoinPanel");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClosingTapTest, kEveryShape, ShapeName);

}  // namespace
}  // namespace Quarvel
