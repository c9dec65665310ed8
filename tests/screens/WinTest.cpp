#include "LoopTest.h"
#include "engine/ui/Graphic.h"
#include "screens/reward/MultiplierWheel.h"

namespace Quarvel {
namespace {

class WinTest : public LoopTest {
 protected:
  /// The one way to decline without the forced video: ask for the video and walk out of it.
  void Decline() {
    Press("seeAdBtn");
    CloseVideo();
    Press("startBtn");
  }

  /// Wins with the race offered, so that its button shows, and the gift left waiting on the display. The ribbon plays.
  void WinWithTheHubFull(int level) {
    SetPref("TimeCorssStateSign", CrossState::kOffered);
    Play(level);
    Press("closeBtn");
    SwipeCar(kLeftwards);
    WaitUntil([&] { return Pref("LevelSign") == level + 1; });
  }

  static bool LooksGrey(std::string_view button) {
    const std::vector<Graphic*> graphics = NodeAt(fmt::format("HomePanel/{}", button)).GetAllBelow<Graphic>();
    return std::ranges::any_of(graphics, [](const Graphic* graphic) { return graphic->grey; });
  }

  static std::string Counter() { return TextAt("CoinForEffectPanel/CoinPanel/Nums"); }

  /// The ways out of the main scene, and the dialogs that would cover the celebration.
  static constexpr std::array kHubButtons{"challengeBtn", "SkinBtn",      "DailyTaskBtn", "btn_rank",
                                          "btn_fuli",     "timeCrossBtn", "SignInBtn",    "giftRec",
                                          "StopBtn",      "BuildBtn",     "CoinPanel",    "Btn_AddTime"};
};

TEST(WheelTest, ABoundBelongsToTheZoneOnItsRight) {
  const std::vector<std::pair<float, int>> cases{{-235, 0}, {-163.8f, 1}, {-34.3f, 2}, {35, 3}, {35.1f, 4}, {241, 6}};
  for (const auto& [x, zone] : cases) EXPECT_EQ(MultiplierWheel::CalIndex(x), zone) << x;
}

TEST_F(WinTest, AFreshSaveWinsTheTutorialAndMultipliesItsCoinsForFree) {
  StartInMainScene();
  Wait(1.5);
  EXPECT_FALSE(Shows("StartPanel"));
  for (const Vec3 direction : {kRightwards, kDownwards, kRightwards, kUpwards}) {
    const auto shown = [](const Car* car) { return car->courseAlive && car->parkState == CarParkState::InPark; };
    WaitUntil([&] { return std::ranges::any_of(TheLot().Cars(), shown); });
    const std::vector<Car*> cars = TheLot().Cars();
    Swipe(*std::ranges::find_if(cars, shown), direction);
    Wait(3);
  }
  WaitForScreen("WinPanel");
  Wait(1);
  EXPECT_FALSE(CanPress("seeAdBtn"));

  TapWheelAt(-34.2f, "Btn_FirstLevelFree");
  EXPECT_TRUE(HasText("免费获得x5"));
  EXPECT_FALSE(VideoPlaying());
  TapToStart();
  EXPECT_EQ(Coins(), 5 * 205);
  EXPECT_EQ(TextAt("HomePanel/Level"), "关卡 2");
}

TEST_F(WinTest, AVideoPaysTheBaseWithItsStreakBonusTimesTheZone) {
  struct Case {
    int streakBefore;
    float zoneBegins;
    int coins;
  };
  for (const Case& offer : std::vector<Case>{{0, -220, 2 * 205},
                                             {1, -163.8f, 3 * 210},
                                             {0, -100.2f, 4 * 205},
                                             {2, -34.2f, 5 * 215},
                                             {7, 35.1f, 4 * 240},
                                             {30, 100.8f, 3 * 240},
                                             {0, 163.8f, 2 * 205}}) {
    SCOPED_TRACE(offer.zoneBegins);
    SetPref("CoinSign", 0);
    SetPref("winningStreakSign", offer.streakBefore);
    SetPref("singleNoAdTimesSign", 2);
    Play(5);
    Win();
    TapWheelAt(offer.zoneBegins, "seeAdBtn");
    FinishVideo();
    EXPECT_TRUE(HasText(fmt::format("恭喜获得{}金币", offer.coins)));
    ExpectLevelStarts(6);
    EXPECT_EQ(Coins(), offer.coins);
    EXPECT_EQ(Pref("singleNoAdTimesSign"), 0);
  }
}

TEST_F(WinTest, ContinuePlaysAForcedVideoThatPaysTheWheelOrElseTheBase) {
  for (const bool watched : {true, false}) {
    SetPref("CoinSign", 0);
    SetPref("winningStreakSign", 0);
    SetPref("singleNoAdTimesSign", 2);
    hostCalls.clear();
    Play(21);
    Win();
    TapWheelAt(-34.2f, "startBtn");
    watched ? FinishVideo() : CloseVideo();
    ExpectLevelStarts(22);
    EXPECT_EQ(ForcedVideos(), 1u);
    EXPECT_EQ(Coins(), watched ? 1025 : 205);
    EXPECT_EQ(Pref("singleNoAdTimesSign"), watched ? 0 : 2);
  }
}

TEST_F(WinTest, EveryThirdDeclinedOfferOpensTheCoinPopForAPlayerShortOfCoins) {
  struct Case {
    int level, coins, declined;
    bool pop;
  };
  for (const Case& save : std::vector<Case>{{21, 9999, 3, true}, {21, 10000, 2, false}, {5, 10000, 3, false}}) {
    SCOPED_TRACE(save.coins + save.level);
    SetPref("CoinSign", save.coins);
    SetPref("winningStreakSign", 0);
    SetPref("singleNoAdTimesSign", 2);
    Play(save.level);
    Win();
    Decline();
    WaitForScreen(save.pop ? "RareCoinPanel" : "StartPanel");
    // The win stored its base, of which the coin pop's plain choice is the rest.
    EXPECT_EQ(Coins(), save.coins + 205);
    EXPECT_EQ(Pref("singleNoAdTimesSign"), save.declined);
    EXPECT_EQ(ForcedVideos(), 0u);
  }
}

TEST_F(WinTest, TheCoinPopPaysAThousandForAVideoOrElseTwoHundred) {
  for (const bool watched : {true, false}) {
    SetPref("CoinSign", 0);
    SetPref("winningStreakSign", 0);
    SetPref("singleNoAdTimesSign", 2);
    Play(21);
    Win();
    Decline();
    Press("serveralGetBtn");
    watched ? FinishVideo() : CloseVideo();
    if (!watched) Press("singleGetBtn");
    ExpectLevelStarts(22);
    EXPECT_EQ(Coins(), watched ? 1005 : 205);
    EXPECT_EQ(Pref("singleNoAdTimesSign"), 0);
  }
}

TEST_F(WinTest, TwoFingersAndRepeatedTapsArePaidOnce) {
  Play(5);
  Win();
  Press("seeAdBtn");
  CloseVideo();
  // Past the moment in which the taps after a close are swallowed, so that they all reach the button.
  Wait(Input::kGestureSeconds);
  const Vec2 button = Driver::FindButton("startBtn").value().rect.Center();
  Drive().Pinch(button, 40, 40);
  for (int tap = 0; tap < 5; ++tap) Drive().Tap(button);
  ExpectLevelStarts(6);
  EXPECT_EQ(Coins(), 205);
  EXPECT_EQ(Pref("singleNoAdTimesSign"), 1);
}

TEST_F(WinTest, TheHundredthAndTheThreeHundredthWinAskAPlayerWithoutAProfileForIt) {
  struct Case {
    int level;
    bool granted, asks;
  };
  for (const Case& win :
       std::vector<Case>{{100, false, true}, {300, false, true}, {101, false, false}, {100, true, false}}) {
    SCOPED_TRACE(win.level);
    SetPref("HasAuthUserInfo", win.granted);
    SetPref("LevelGiftGot", win.level);
    Play(win.level);
    SwipeCar(kLeftwards);
    WaitForScreen("WinPanel");
    if (win.asks) {
      EXPECT_NEAR(WaitForScreen("rk_UserInfoDialog"), 0.4, 0.05);
    } else {
      Wait(1);
      EXPECT_FALSE(Shows("rk_UserInfoDialog"));
    }
  }
}

TEST_F(WinTest, TheSkinPopSelectsTheSkinThatItShows) {
  // Level 18 unlocks car 2. The start unlocks it ahead of a pedestrian, which is then the last one unlocked.
  Play(18);
  Win("SkinGetPop");
  EXPECT_FALSE(CanPress("startBtn"));
  Press("Use");
  EXPECT_EQ(DataMgr::Instance->CarIndex(), 2);
  EXPECT_EQ(DataMgr::Instance->PersonIndex(), 0);
  EXPECT_TRUE(HasText("18/18"));
  Decline();
  ExpectLevelStarts(19);
}

TEST_F(WinTest, TheHubRestsInGreyFromTheLastCarUntilTheWinScreenStands) {
  SetPref("CoinSign", 3000);
  SetPref("winningStreakSign", 2);
  WinWithTheHubFull(16);
  for (const char* name : kHubButtons) {
    SCOPED_TRACE(name);
    const std::optional<View::Target> button = Driver::FindButton(name);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(LooksGrey(name));
    Drive().Tap(button->rect.Center());
  }
  WaitForScreen("WinPanel");
  Wait(1);
  EXPECT_EQ(Scene(), "Main");
  EXPECT_FALSE(VideoPlaying());
  for (const UIType layer : {UIType::Panel, UIType::Pop}) {
    for (const Node* screen : UIMgr::Current().Layer(layer).Children()) {
      EXPECT_TRUE(screen->name == "WinPanel" || screen->name == "CoinForEffectPanel") << screen->name;
    }
  }

  Decline();
  ExpectLevelStarts(17);
  EXPECT_EQ(Coins(), 3215);
  for (const char* name : kHubButtons) EXPECT_FALSE(LooksGrey(name)) << name;
  EXPECT_TRUE(Driver::FindButton("challengeBtn")->interactable);
}

TEST_F(WinTest, QuittingBeforeTheWinScreenKeepsTheWinsCoinsWhichArePaidOnce) {
  struct Case {
    const char* during;
    int racePassed;
  };
  for (const Case& quit : std::vector<Case>{{"ribbon", -1}, {"StarPop", 2}}) {
    SCOPED_TRACE(quit.during);
    SetPref("CoinSign", 3000);
    SetPref("winningStreakSign", 2);
    if (quit.racePassed >= 0) {
      SetPref("TimeCorssStateSign", CrossState::kRunning);
      SetPref("TimeCorssLevelEndSign", std::to_string(kNoonSeconds + 30'000));
      SetPref("TimeCorssLevelRealNumsSign", quit.racePassed);
      SetPref("TimeCorssLevelAwardSign", 0);
    }
    Play(21);
    SwipeCar(kLeftwards);
    WaitUntil([&] { return Pref("LevelSign") == 22; });
    if (quit.racePassed >= 0) WaitForScreen(quit.during);
    EXPECT_EQ(TextAt("HomePanel/CoinPanel"), "3000");
    DrawLevel(kOneCar, kGenerous, 23);
    DrawLevel(kOneCar, kGenerous, 22);
    Restart();
    EXPECT_EQ(Coins(), 3215);
    EXPECT_EQ(Pref("winningStreakSign"), 3);

    TapToStart();
    Win();
    Decline();
    ExpectLevelStarts(23);
    EXPECT_EQ(Coins(), 3215 + 220);
  }
}

TEST_F(WinTest, TheCountersRiseWhenTheCoinsArrive) {
  for (const bool coinPop : {false, true}) {
    SCOPED_TRACE(coinPop);
    SetPref("CoinSign", 3000);
    SetPref("winningStreakSign", 2);
    SetPref("singleNoAdTimesSign", coinPop ? 2 : 0);
    Play(21);
    Win();
    EXPECT_EQ(Counter(), "3000");
    Decline();
    EXPECT_TRUE(HasText(fmt::format("恭喜获得{}金币", coinPop ? 15 : 215)));
    EXPECT_EQ(Counter(), "3000");
    WaitUntil([] { return Shows("StartPanel") || Shows("RareCoinPanel"); });
    if (coinPop) {
      Wait(0.5);
      EXPECT_EQ(Counter(), "3015");
      Press("serveralGetBtn");
      FinishVideo();
      EXPECT_TRUE(HasText("恭喜获得1000金币"));
      EXPECT_EQ(Counter(), "3015");
      WaitForScreen("StartPanel");
    }
    ExpectLevelStarts(22);
    EXPECT_EQ(Coins(), coinPop ? 4015 : 3215);
  }
}

}  // namespace
}  // namespace Quarvel
