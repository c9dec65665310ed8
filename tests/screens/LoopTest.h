// The fixture of the tests that play round a level, through the screens that a player meets. Their lot has one car,
// which leaves to the left and meets a wall to the right.
#pragma once

#include "screens/level/HomePanel.h"
#include "support/LotTest.h"

namespace Quarvel {

class LoopTest : public LotTest {
 protected:
  static constexpr const char* kOneCar = R"(
      ..........
      .AAA.....|
      .AAA.....|
      ..........
      ..........
      ..........
      ..........
      ..........
      ..........
      ..........)";
  /// The fixture's first noon, as the save keeps it.
  static constexpr std::int64_t kNoonSeconds = 1'767'614'400;

  /// A save of today, so that the daily values stand, with no sign-in and no city guide to come.
  LoopTest() {
    SetPref("LastDailyTimeSign", std::to_string(kNoonSeconds * 1000));
    SetPref("NewYearSignInNumsSign", 7);
    SetPref("BuildUsedSign", 2);
    SetPref("TimeCorssLevelUseSign", 0);
  }

  /// Starts the game and taps the start screen. The level after it is the same lot.
  void Play(int level, Levels::Limits limits = kGenerous, std::string_view picture = kOneCar) {
    DrawLevel(picture, limits, level + 1);
    DrawLevel(picture, limits, level);
    SetPref("LevelSign", level);
    StartInMainScene();
    TapToStart();
  }

  void TapToStart() {
    WaitUntil([] {
      const auto button = Driver::FindButton("StartBtn");
      return button && button->interactable;
    });
    Press("StartBtn");
    Wait(0.5);
  }

  void SwipeCar(Vec3 direction) { Swipe(TheLot().Cars().front(), direction); }

  void Win(std::string_view screen = "WinPanel") {
    SwipeCar(kLeftwards);
    WaitForScreen(screen);
    Wait(1);
  }

  /// Closes the video once the hub would accept another.
  void WalkOutOfVideo() {
    Wait(1.1);
    CloseVideo();
  }

  /// Taps a button just as the wheel's pointer has entered the zone that begins at `x`, from the left.
  void TapWheelAt(float x, std::string_view button) {
    const Node& pointer = NodeAt("Pointer");
    WaitUntil([&] { return pointer.AnchoredPosition().x < -220; });
    WaitUntil([&] { return pointer.AnchoredPosition().x >= x; });
    Drive().Press(button);
  }

  std::int64_t Coins() { return HasPref("CoinSign") ? Pref("CoinSign") : 0; }
  std::size_t ForcedVideos() const { return HostCalls("WatchForceVideo").size(); }
  static std::string Steps() { return TextAt("TopShow/Walk"); }
  static std::string Clock() { return TextAt("TopShow/Time"); }

  /// Nothing is left of the screens before, the display is in view with the right balance, and the car can be moved.
  void ExpectPlayable() {
    Wait(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    for (const UIType layer : {UIType::Panel, UIType::Pop}) {
      for (const Node* left : UIMgr::Current().Layer(layer).Children()) ADD_FAILURE() << left->name << " is left";
    }
    EXPECT_TRUE(CanPress("StopBtn"));
    EXPECT_EQ(TextAt("HomePanel/CoinPanel"), std::to_string(Coins()));
    const int steps = HomePanel::Instance->nowWalk;
    SwipeCar(kLeftwards);
    EXPECT_EQ(HomePanel::Instance->nowWalk, steps - 1);
  }

  void ExpectLevelStarts(int level) {
    TapToStart();
    EXPECT_EQ(TextAt("HomePanel/Level"), fmt::format("关卡 {}", level));
    ExpectPlayable();
  }
};

}  // namespace Quarvel
