#include <nlohmann/json.hpp>

#include "LoopTest.h"
#include "drive/View.h"
#include "engine/ui/Graphic.h"
#include "levels/CameraFit.h"
#include "levels/Picture.h"
#include "screens/level/LevelMgr.h"
#include "screens/result/RareCoinPanel.h"
#include "screens/result/WinPanel.h"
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
  /// What the coin counters in view show: the display's, and the one over each reward screen.
  static std::vector<std::string> CountersInView() {
    std::vector<std::string> shown;
    for (const View::Label& label : View::Texts()) {
      const bool counter = label.screen == "HomePanel" || label.screen == "CoinForEffectPanel";
      if (counter && !label.text.empty() && std::ranges::all_of(label.text, ::isdigit)) shown.push_back(label.text);
    }
    return shown;
  }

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

// Each win's screens pay the coins of that win only. Building the lot anew drops the celebration of a win, but not the
// coins that its screen holds; and a win screen that opens for a win dropped before it stood pays nothing.
TEST_F(WinTest, AWinScreenPaysItsOwnWinWhateverTheLotDoesMeanwhile) {
  for (const bool standing : {true, false}) {
    SCOPED_TRACE(standing ? "built anew under the win screen" : "a win screen for a dropped win");
    SetPref("CoinSign", 3000);
    SetPref("winningStreakSign", 2);
    SetPref("singleNoAdTimesSign", 0);
    Play(21);
    if (standing) {
      Win();
      LevelMgr::Instance->RefreshLevel();
    } else {
      SwipeCar(kLeftwards);
      WaitUntil([] { return UIMgr::Current().GetInsObj("ColorRibborn") != nullptr; });
      // As the testers' buttons do during the ribbon; the screen comes all the same, late.
      LevelMgr::Instance->RefreshLevel();
      EXPECT_EQ(TextAt("HomePanel/CoinPanel"), "3215");
      UIMgr::Current().Open("WinPanel", UIType::Panel);
      WaitForScreen("WinPanel");
      Wait(1);
    }
    EXPECT_EQ(Coins(), 3215);
    Decline();
    ExpectLevelStarts(22);
    EXPECT_EQ(Coins(), 3215);
  }
}

// The coin pop of one win still stands when the next is won (the lot built anew and skipped, as the testers' buttons
// do): the second win's video pays what its wheel shows on top of its own base, and the coin pop pays the first win's
// rest, which the save holds already.
TEST_F(WinTest, ASecondWinsScreensDoNotPayTheFirstWinsCoins) {
  SetPref("CoinSign", 3000);
  SetPref("winningStreakSign", 2);
  SetPref("singleNoAdTimesSign", 2);
  // The first win's level, the second's and the one after them.
  for (const int level : {23, 22, 21}) DrawLevel(kOneCar, kGenerous, level);
  const Vec3 camera = Levels::CameraPosition(Levels::ParsePicture(kOneCar), Levels::LotKind::kMain);
  WriteAsset("cameras/main.json", Levels::CameraTableRecord({{21, camera}, {22, camera}, {23, camera}}).dump());
  SetPref("LevelSign", 21);
  StartInMainScene();
  TapToStart();
  Win();
  Decline();
  WaitForScreen("RareCoinPanel");
  EXPECT_EQ(Coins(), 3215);
  LevelMgr::Instance->RefreshLevel();
  LevelMgr::Instance->MustNextLevel();
  WaitForScreen("WinPanel");
  Wait(1);
  EXPECT_EQ(Coins(), 3215 + 220);
  // The coin pop's 200 and the second win's base are yet to arrive.
  EXPECT_THAT(CountersInView(), testing::ElementsAre("3015", "3015"));

  auto& second = UIMgr::Current().Layer(UIType::Panel).Children().back()->Require<WinPanel>();
  second.SeeAd();
  const int video = second.GetNode().GetAllBelow<MultiplierWheel>().front()->Amount();
  FinishVideo();
  EXPECT_TRUE(HasText(fmt::format("恭喜获得{}金币", video)));
  EXPECT_EQ(Coins(), 3215 + video);
  WaitForScreen("StartPanel");

  for (Node* screen : UIMgr::Current().Layer(UIType::Panel).Children()) {
    if (auto* pop = screen->Get<RareCoinPanel>()) pop->SingleGetCoin();
  }
  WaitUntil([] { return !Shows("RareCoinPanel"); });
  Wait(1);
  EXPECT_EQ(Coins(), 3215 + video);
}

// Wherever coins are still to arrive, every coin counter in view shows the same balance, which leaves them out; a
// grant that does not fly shows in every counter at once.
TEST_F(WinTest, EveryCounterInViewShowsTheSameBalanceWhileCoinsAreToArrive) {
  // The free-coin dialog over the challenge list, for a tile that costs more than the player has.
  SetPref("CoinSign", 50);
  Play(30);
  Press("challengeBtn");
  WaitForScreen("ChallengePanel");
  Wait(1);
  Press("unlockBtn");
  WaitForScreen("AddCoinPanel");
  Wait(0.5);
  const auto counters = [] {
    return std::pair{TextAt("ChallengePanel/Coins/Nums"), TextAt("CoinForEffectPanel/CoinPanel/Nums")};
  };
  const std::pair<std::string, std::string> before{"50", "50"};
  EXPECT_EQ(counters(), before);
  Press("Btn_Video");
  FinishVideo();
  EXPECT_EQ(Coins(), 1050);
  int frames = 0, agreeing = 0, unchanged = 0;
  for (; Shows("CoinForEffectPanel"); Drive().Frames(1), ++frames) {
    const auto [list, dialog] = counters();
    agreeing += list == dialog;
    unchanged += dialog == "50";
  }
  EXPECT_GT(frames, 30) << "the flight";
  EXPECT_EQ(agreeing, frames);
  EXPECT_EQ(unchanged, frames);
  EXPECT_EQ(TextAt("ChallengePanel/Coins/Nums"), "1050");

  // The win screen of the hundredth level, when the profile that it asks for pays 2000.
  SetPref("CoinSign", 3000);
  SetPref("winningStreakSign", 2);
  SetPref("LevelGiftGot", 100);
  Play(100);
  Win();
  WaitForScreen("rk_UserInfoDialog");
  Drive().SendHostMessage("OnUserInfo", R"({"nickName": "小明", "avatarUrl": ""})");
  Wait(0.5);
  EXPECT_THAT(CountersInView(), testing::ElementsAre("5000"));
  Decline();
  EXPECT_THAT(CountersInView(), testing::ElementsAre("5000"));
  WaitForScreen("StartPanel");
  EXPECT_EQ(TextAt("HomePanel/CoinPanel"), "5215");

  // The display while the race's stage pays 500: they come in with their flight, the win's with the win screen's.
  SetPref("CoinSign", 3000);
  SetPref("TimeCorssStateSign", CrossState::kRunning);
  SetPref("TimeCorssLevelEndSign", std::to_string(kNoonSeconds + 30'000));
  SetPref("TimeCorssLevelRealNumsSign", 4);
  SetPref("TimeCorssLevelAwardSign", 0);
  Play(21);
  SwipeCar(kLeftwards);
  WaitForScreen("GetCrossCoinPop");
  EXPECT_THAT(CountersInView(), testing::ElementsAre("3000"));
  WaitForScreen("WinPanel");
  EXPECT_THAT(CountersInView(), testing::ElementsAre("3500"));
  EXPECT_EQ(Coins(), 3000 + 500 + 200 + 20);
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
