/*
 * Checks the buttons round a running level: when they open their screens, when their red points
 * show, and whether they keep clear of the lots. Most tests prepare the save, start a level with
 * Play and look at the hub. Where the save changes afterwards, Restart and TapToStart come before
 * the next look.
 */
#include "LoopTest.h"
#include "levels/CameraFit.h"

namespace Quarvel {
namespace {

class HomeHubTest : public LoopTest {
 protected:
  static bool RedPointOn(std::string_view button) { return NodeAt(button).At("RedPoint").Active(); }
};

TEST_F(HomeHubTest, ClosedPlacesSayWhenTheyOpen) {
  Play(3);
  Press("BuildBtn");
  EXPECT_TRUE(HasText("通过第三关开启城市建造!"));
  EXPECT_FALSE(CanPress("AfterLevelBtn"));
  ExpectPlayable();

  Play(15);
  Press("challengeBtn");
  EXPECT_TRUE(HasText("通过第15关开启挑战关卡!!"));
  ExpectPlayable();
}

TEST_F(HomeHubTest, EachButtonOpensItsScreen) {
  const std::vector<std::pair<const char*, const char*>> entries{{"StopBtn", "SettingPanel"},
                                                                 {"SkinBtn", "NewSkinPanel"},
                                                                 {"DailyTaskBtn", "DailyTask"},
                                                                 {"challengeBtn", "ChallengePanel"}};
  for (const auto& [button, screen] : entries) {
    // Level 17 lies past the gates of levels 3 and 15. A new game for each button clears away the
    // screen opened before.
    Play(17);
    Press(button);
    WaitForScreen(screen);
  }
}

TEST_F(HomeHubTest, TheGuideLeadsToTheCityOnce) {
  // The fixture's value of 2 means that no city guide is to come; 1 brings it up.
  SetPref("BuildUsedSign", 1);
  Play(5);
  EXPECT_TRUE(RedPointOn("BuildBtn"));
  Press("Btn_GuideMask");
  WaitForScene("Build");

  Restart();
  TapToStart();
  EXPECT_FALSE(CanPress("Btn_GuideMask"));
}

TEST_F(HomeHubTest, RedPointsFollowTheSave) {
  Play(5);
  EXPECT_TRUE(RedPointOn("btn_rank"));
  EXPECT_FALSE(RedPointOn("BuildBtn"));
  EXPECT_FALSE(RedPointOn("challengeBtn"));
  EXPECT_FALSE(RedPointOn("DailyTaskBtn"));

  DataMgr& data = *DataMgr::Instance;
  data.AddCoin(100'000);
  data.SetLevel(16);
  data.GetLocalTaskVO().AddOnlineTime(3600);
  // The swipe runs into the wall, so the car stays, the level is not won and the hub can still be
  // read.
  SwipeCar(kRightwards);
  EXPECT_TRUE(RedPointOn("BuildBtn"));
  EXPECT_TRUE(RedPointOn("challengeBtn"));
  EXPECT_TRUE(RedPointOn("DailyTaskBtn"));
}

// 上海's last building costs 300; 北京's first costs 150 and waits for nothing in its own city, but 北京 opens only
// once 上海 is finished.
TEST_F(HomeHubTest, TheCityButtonHintsOnlyAtWhatCanBeBuiltNow) {
  // With 55 finished, the one left costs 300, so 299 coins give no hint and 320 do. 200 coins
  // would pay for 北京's first at 150, yet they count only in the row with 56 finished, where 北京 is
  // open.
  const struct {
    int finished, coins;
    bool hint;
  } kCases[] = {{55, 200, false}, {55, 299, false}, {55, 320, true}, {56, 149, false}, {56, 200, true}};
  Play(90);
  const std::vector<int> shanghai = DataMgr::Instance->GetSceneBuildList(1);
  ASSERT_EQ(shanghai.size(), 56u);
  for (const auto& [finished, coins, hint] : kCases) {
    SCOPED_TRACE(fmt::format("{} buildings of 上海 finished, {} coins", finished, coins));
    for (int at = 0; at < std::ssize(shanghai); ++at) {
      DataMgr::Instance->SetBuildState(shanghai[at], at < finished ? kBuildComplete : 0);
    }
    SetPref("CoinSign", coins);
    Restart();
    TapToStart();
    EXPECT_EQ(RedPointOn("BuildBtn"), hint);
  }
}

// The cameras keep every lot out of these rectangles.
TEST_F(HomeHubTest, EveryButtonStaysWhereNoLotReaches) {
  constexpr float kCameraMargin = 10;
  SetPref("TimeCorssStateSign", CrossState::kOffered);
  for (const Levels::ScreenShape& shape : Levels::kScreenShapes) {
    options.screenSize = {720, shape.height};
    Play(12);
    Press("closeBtn");
    SwipeCar(kRightwards);
    // The coin bubble appears after about 298 seconds and stays for three minutes, so at 301 it is
    // among the 16 buttons counted below.
    Wait(301);
    // A screen shorter than 2:1 draws the top bar together.
    EXPECT_EQ(NodeAt("TopShow/Bg").AnchoredPosition().y, shape.height < 2 * 720 ? -50 : -66);
    const std::vector<View::Target> buttons = View::Buttons();
    EXPECT_EQ(buttons.size(), 16u);
    for (const View::Target& button : buttons) {
      const auto holds = [&](const Rect& area) {
        // Both corners must lie in the same rectangle, which puts the whole button inside it. A
        // button that spans two rectangles fails, even if they touch.
        return area.Grown(kCameraMargin).Contains(button.rect.min) &&
               area.Grown(kCameraMargin).Contains(button.rect.max);
      };
      EXPECT_TRUE(std::ranges::any_of(Levels::KeepOut(shape, Levels::LotKind::kMain), holds))
          << button.name << " at a height of " << shape.height;
    }
  }
}

TEST_F(HomeHubTest, AListedUserJumpsBetweenLevels) {
  Start();
  WaitForScene("Loading");
  // The user is put on the list while the loading scene is up, before the level's display is used.
  // For other players AfterLevelBtn cannot be pressed, as the first test checks.
  DontDestroy::sOpenId() = "tester";
  DontDestroy::Instance->onlineConfig.gmIDs = {"tester"};
  Press("FrontLevelBtn");
  EXPECT_EQ(TextAt("HomePanel/Level"), "关卡 1200");
  Wait(1);
  Press("AfterLevelBtn");
  WaitForScreen("WinPanel");
  EXPECT_EQ(Pref("LevelSign"), 1201);
}

}  // namespace
}  // namespace Quarvel
