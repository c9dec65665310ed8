// Slots, their gates and signs, the upgrade dialog and the celebrations.
#include "CityTest.h"
#include "city/life/BuildTrimPatrol.h"
#include "city/screens/BuildUpPanel.h"
#include "city/signs/BalloonControl.h"
#include "city/signs/BuildExpress.h"

namespace Quarvel {
namespace {

class BuildingTest : public CityTest {
 protected:
  static bool Has(std::string_view node) { return World::Instance().Scene().Find(node) != nullptr; }

  // The slot has to be on the screen before its point can be tapped, so the camera goes there
  // first.
  void TapSlot(int id) {
    PanTo(id);
    Drive().Tap(PointOf(id));
  }

  /// The first building that a player who has just arrived cannot reach.
  static BuildData FirstGated() {
    // Throws when no building qualifies, since the test would otherwise have no gate to try.
    for (const auto& [id, building] : Data().GetCityTables().allBuildDataDic) {
      if (building.needLevel > 4) return building;
    }
    throw std::runtime_error("no building has a level gate");
  }
};

TEST_F(BuildingTest, APlotOpensOnlyPastItsLevelAndAfterItsPrerequisites) {
  StartInMainScene();
  const BuildData gated = FirstGated();
  const std::string levelToast = fmt::format("需要通过{}关后解锁", gated.needLevel);
  struct Case {
    int level;
    int firstUnbuilt;
    int state;
    std::string toast;
  };
  // The player must be past the level, so standing at needLevel is not enough. With both
  // conditions unmet, as in the first case, the toast names the level; one level further on, it
  // names the missing buildings. Only the last case meets both, and there the dialog opens with
  // its 0/3.
  for (const Case& c : {Case{gated.needLevel, 1, BuildItem::kLocked, levelToast},
                        Case{gated.needLevel + 1, 1, BuildItem::kLocked, "前置建筑未解锁"},
                        Case{gated.needLevel, gated.id, BuildItem::kLocked, levelToast},
                        Case{gated.needLevel + 1, gated.id, 0, "0/3"}}) {
    SCOPED_TRACE(c.toast);
    SetPref("LevelSign", c.level);
    StartAt(c.firstUnbuilt);
    EXPECT_EQ(Slot(gated.id).ShownState(), c.state);
    EXPECT_EQ(Slot(gated.id).GetNode().At("LockObj").Active(), c.state == BuildItem::kLocked);
    TapSlot(gated.id);
    // Longer than the 0.4 s that a plot dips before its dialog opens, so a dialog that is due has
    // come by now.
    Wait(0.8);
    EXPECT_TRUE(HasText(c.toast));
    EXPECT_EQ(Shows("BuildUpPanel"), c.state == 0);
  }
}

TEST_F(BuildingTest, CompletingABuildingOpensTheNextAndShowsIt) {
  StartAt(1);
  OpenDialog(1);
  const std::vector<int> cost = Slot(1).GetData().cost;
  // The dialog stays open from step to step, and its texts are read before each payment: the price
  // shown is that of the next step, and the slider counts those already paid.
  for (int state = 0; state < kBuildComplete; ++state) {
    EXPECT_EQ(TextAt("needObj"), std::to_string(cost[state]));
    EXPECT_EQ(TextAt("levelSlider"), fmt::format("{}/3", state));
    EXPECT_EQ(Has("leftTra"), state == 0);
    EXPECT_EQ(Has("UpSignCan"), state > 0);
    Upgrade();
  }
  // Short enough to look while the celebration is still running. The next slot must stay locked
  // until it is over, which the checks after SitOutCelebration confirm.
  Wait(0.3);
  EXPECT_TRUE(Has("db_scissors") && !All<BalloonControl>().empty());
  EXPECT_TRUE(Has("Build3DUpEffctPre3")) << "it outlives the swap of the models";
  EXPECT_TRUE(Has(fmt::format("PackBuild{}_3", Slot(1).GetData().buildType)));
  EXPECT_FALSE(Has("UpSignCan") || Has("HideMask"));
  EXPECT_EQ(Slot(2).ShownState(), BuildItem::kLocked);

  SitOutCelebration();
  EXPECT_EQ(Slot(2).ShownState(), 0);
  EXPECT_LT(glm::distance(Eye().Focus(), Slot(2).GetNode().Position()), 0.2f);
}

TEST_F(BuildingTest, WithNothingNewlyOpenTheCameraGoesOnToAPlotThatWaits) {
  // Building 4 opened with 3, and lies out of view once 3 is done: the player is shown the way on to it.
  StartAt(3);
  // The test rests on 4 being open before 3 is finished; otherwise finishing 3 would newly open
  // it, and this would be the case of the test above.
  ASSERT_EQ(Slot(4).ShownState(), 0);
  Complete(3);
  SitOutCelebration();
  EXPECT_EQ(Slot(5).ShownState(), BuildItem::kLocked);
  AwaitCamera();
  EXPECT_LT(glm::distance(Eye().Focus(), Slot(4).GetNode().Position()), 0.2f);

  OpenDialog(4);
  EXPECT_EQ(TextAt("levelSlider"), "0/3");
}

TEST_F(BuildingTest, HammeringTheButtonPaysEachStepOnceAndCutsOneRibbon) {
  StartAt(1);
  OpenDialog(1);
  // With the effect not in memory, the dialog lingers after its last step until that has loaded.
  AssetRefMgrString::Instance->Release("city/effects/Upgrade3");
  // The handles turn empty when the dialog is destroyed. Each is tested just before its call,
  // because the click on the first button may already have ended the dialog for the second.
  const Handle<Button> upgrade = NodeAt("buildUpBtn").Get<Button>();
  const Handle<Button> close = NodeAt("BuildUpPanel/closeBtn").Get<Button>();
  // Both buttons are clicked on every poll until the dialog is gone. The closing clicks must not
  // cut the upgrade short, as the building has to end up complete.
  WaitUntil([&] {
    if (upgrade) upgrade->onClick();
    if (close) close->onClick();
    return !upgrade;
  });
  SitOutCelebration();
  const std::vector<int>& cost = Slot(1).GetData().cost;
  // Exact to the coin: a step charged twice, or one given free, would show here.
  EXPECT_EQ(Data().GetCoin(), kRich - cost[0] - cost[1] - cost[2]);
  EXPECT_EQ(Data().GetBuildStateById(1), kBuildComplete);
  EXPECT_EQ(TimesPlayed("fx_GetAward"), 1);

  // Opened directly, not through the slot, for a building that is already complete: one more press
  // must cost nothing.
  UIMgr::Current().Open<BuildUpPanel>("BuildUpPanel", UIType::Panel, [](BuildUpPanel& dialog) { dialog.SetData(1); });
  Press("buildUpBtn");
  EXPECT_EQ(Data().GetCoin(), kRich - cost[0] - cost[1] - cost[2]);
}

TEST_F(BuildingTest, ShortOfCoinsTheFreeCoinsAreOfferedAndTheSignsFollow) {
  SetPref("CoinSign", 0);
  // Building 2 has been begun and others are still plots, so both kinds of sign are on show, and
  // both must say that the coins do not suffice.
  StartAt(2, 1);
  EXPECT_TRUE(Has("UpSignCannot") && Has("PackBuildWaitCannot"));
  OpenDialog(2);
  Press("buildUpBtn");
  WaitForScreen("AddCoinPanel");
  EXPECT_TRUE(HasText("金币不足"));
  EXPECT_FALSE(Shows("BuildUpPanel"));
  EXPECT_EQ(Data().GetBuildStateById(2), 1);

  Press("Btn_Video");
  FinishVideo();
  // The dialog being gone is not enough: the coin button and the camera must be taking input again
  // before the signs are read.
  WaitUntil([] { return !Shows("AddCoinPanel") && CanPress("coinBtn") && Eye().TakesTouches(); });
  EXPECT_EQ(TextAt("coinBtn"), "1000");
  EXPECT_TRUE(Has("UpSignCan") && Has("PackBuildWaitCan"));
  EXPECT_FALSE(Has("UpSignCannot") || Has("PackBuildWaitCannot"));
}

// 2, 3 and 4 open together. While 2 is paid for, the signs of 3, begun, and of 4, a plot, tell at every moment what
// the coins that are left can pay for, and neither goes missing meanwhile, nor the plot under 4's.
TEST_F(BuildingTest, EveryPaymentRedrawsTheSignsOfTheOtherSlots) {
  StartInMainScene();
  // Puts 3 one step along, so that it carries the sign of a begun building while 4 keeps that of a
  // plot.
  Data().SetBuildState(3, 1);
  const std::vector<int>& price = Data().GetBuildDataById(2).cost;
  // Just enough for the first two steps of building 2, so the purse is empty after the second
  // payment and every sign must have changed by then.
  SetPref("CoinSign", price[0] + price[1]);
  StartAt(2);
  // Works out the name from the slot's state and the price of its next step: a plot whose first
  // step costs more than the coins left gives PackBuildWaitCannot.
  const auto expectedSign = [](int id) {
    const int state = Slot(id).ShownState();
    const bool affordable = Data().GetCoin() >= Slot(id).GetData().cost.at(state);
    return fmt::format("{}{}", state == 0 ? "PackBuildWait" : "UpSign", affordable ? "Can" : "Cannot");
  };
  const auto hasPlot = [](int id) {
    return std::ranges::any_of(Slot(id).GetNode().Children(),
                               [](const Node* child) { return child->name.starts_with("PackUnlockFloor_"); });
  };

  OpenDialog(2);
  std::set<std::string> shown{Slot(3).Sign()->name, Slot(4).Sign()->name};
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(fmt::format("paid for step {}", step + 1));
    Press("buildUpBtn");
    ASSERT_EQ(Data().GetBuildStateById(2), step + 1);
    // Looks before it advances, so the very frame of the payment is covered too. A sign that is
    // taken away and only replaced some frames later fails here.
    for (int frame = 0; frame < 30; ++frame) {
      for (const int id : {3, 4}) ASSERT_TRUE(Slot(id).Sign()) << "building " << id << ", frame " << frame;
      ASSERT_TRUE(hasPlot(4)) << "frame " << frame;
      Drive().Frames(1);
    }
    for (const int id : {3, 4}) {
      EXPECT_EQ(Slot(id).Sign()->name, expectedSign(id)) << "building " << id;
      // Two slots with two signs each make four names, so a count of four proves that both went
      // from affordable to not.
      shown.insert(Slot(id).Sign()->name);
    }
  }
  EXPECT_EQ(Data().GetCoin(), 0);
  EXPECT_EQ(shown.size(), 4u) << "both signs have changed";

  Press("BuildUpPanel/closeBtn");
  OpenDialog(4);
  Press("buildUpBtn");
  EXPECT_TRUE(HasText("金币不足"));
}

TEST_F(BuildingTest, TwoQuickTapsOpenOneDialogButACompleteBuildingAlwaysAnswers) {
  StartAt(2);
  PanTo(1);
  Drive().Tap(PointOf(1));
  Drive().Tap(PointOf(1));
  EXPECT_TRUE(HasText("该建筑已经达到最大等级"));
  EXPECT_EQ(All<BuildExpress>().size(), 1) << "not while it is being squashed";
  // The squash lasts a third of a second, so the building answers again after this.
  Wait(0.4);
  Drive().Tap(PointOf(1));
  EXPECT_EQ(All<BuildExpress>().size(), 2);

  TapSlot(3);
  Drive().Tap(PointOf(3));
  Wait(1);
  EXPECT_EQ(All<BuildUpPanel>().size(), 1);
  EXPECT_TRUE(All<BuildExpress>().empty());
}

TEST_F(BuildingTest, AScreenOpenedWhileATappedPlotSpringsBackKeepsItsDialogAway) {
  // A plot dips for 0.4 s before its dialog opens, a building is squashed for a third of a second.
  const struct {
    int state;
    const char* button;
    const char* screen;
    const char* close;
  } kCases[] = {
      {0, "changeBtn", "BuildSelectPanel", "BuildSelectPanel/returnBtn"},
      {1, "changeBtn", "BuildSelectPanel", "BuildSelectPanel/returnBtn"},
      {0, "coinBtn", "AddCoinPanel", "Btn_GiveUp"},
      {1, "coinBtn", "AddCoinPanel", "Btn_GiveUp"},
  };
  for (const auto& [state, button, screen, close] : kCases) {
    SCOPED_TRACE(fmt::format("{} with the building at {}", button, state));
    StartAt(2, state);
    TapSlot(2);
    // Falls within both the dip of a plot and the squash of a building, so the button is pressed
    // while the dialog is still pending.
    Wait(0.25);
    Drive().Press(button);
    WaitForScreen(screen);
    // Outlasts both animations: a dialog that had merely been delayed would have appeared. The
    // same wait after closing the screen catches one that was held back until then.
    Wait(1);
    EXPECT_FALSE(Shows("BuildUpPanel"));

    Press(close);
    AwaitCamera();
    Wait(1);
    EXPECT_FALSE(Shows("BuildUpPanel"));
    // The slot must not be left stuck by the dropped dialog: the next tap opens it as usual.
    Drive().Tap(PointOf(2));
    WaitForScreen("BuildUpPanel");
  }
}

TEST_F(BuildingTest, TheLastBuildingOfAnAreaBringsFireworksAndPeople) {
  StartInMainScene();
  // Walks up the ids from 1 until the next building belongs to another area; last + 1 is therefore
  // the first building of the next area.
  int last = 1;
  while (Data().GetBuildDataById(last + 1).areaId == 1) ++last;
  StartAt(last, 2);
  EXPECT_TRUE(All<BuildTrimPatrol>().empty());
  Complete(last);

  // WaitUntil returns the seconds it waited, so this and the wait below also check the timing:
  // fireworks after about 1 s, and the buttons back about 5 s later. In between, the next plot has
  // to stay locked.
  EXPECT_NEAR(WaitUntil([] { return Has("Build3DAreaFireEffectPre"); }), 1, 0.1);
  EXPECT_EQ(Eye().FocusDistance(), MyController::kMaxDistance);
  EXPECT_EQ(Slot(last + 1).ShownState(), BuildItem::kLocked);
  EXPECT_NEAR(WaitUntil([] { return CanPress("returnBtn"); }), 5, 0.1);
  EXPECT_EQ(TimesPlayed("fx_Caidai"), 1);
  EXPECT_EQ(Slot(last + 1).ShownState(), 0);
  EXPECT_EQ(All<BuildTrimPatrol>().size(), 2);
  AwaitCamera();

  StartAt(last + 1);
  EXPECT_EQ(All<BuildTrimPatrol>().size(), 2) << "they are there on the next visit";
}

TEST_F(BuildingTest, AFinishedCityOpensOnBuildingOneOrElseOnItsOwnViewAndIsFullOfPeople) {
  // Only 上海 holds building 1; 深圳's origin lies outside the town, so it has a view of its own.
  const struct {
    int city = 0;
    std::optional<Vec3> view;
  } kCities[] = {{1, std::nullopt}, {2, Vec3{0}}, {3, Vec3{0}}, {4, Vec3{22.4f, 0, 14.4f}}};
  StartInMainScene();
  for (const auto& [city, view] : kCities) {
    SCOPED_TRACE(city);
    StartAt(LastBuildingOf(city), kBuildComplete);
    Wait(1);
    // The camera's focus lies on the ground, so the height of the slot is taken out before
    // comparing.
    const Vec3 expected = view ? *view : Slot(1).GetNode().Position() * Vec3{1, 0, 1};
    EXPECT_LT(glm::distance(Eye().Focus(), expected), 0.01f);
    EXPECT_TRUE(Eye().TakesTouches());
    for (const char* sign : {"UpSignCan", "UpSignCannot", "PackBuildWaitCan", "PackBuildWaitCannot"})
      EXPECT_FALSE(Has(sign)) << sign;
    // With every area complete, each path in each area has its own walkers' object, so the two
    // totals must agree.
    std::size_t walks = 0;
    for (const auto& [area, paths] : CityRoutes::Of(city).PathDict) walks += paths.size();
    EXPECT_EQ(All<BuildTrimPatrol>().size(), walks);
  }
}

}  // namespace
}  // namespace Quarvel
