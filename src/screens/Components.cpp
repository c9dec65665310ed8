/*
 * Enters the component classes of the screens in the registry, each under a string equal to its
 * class name. The strings are separate from the names under which `App` loads templates, and the
 * two may differ.
 */
#include "screens/Components.h"

#include "engine/scene/Instantiate.h"
#include "screens/App.h"
#include "screens/BuildFrontPanel.h"
#include "screens/effects/AutoRotate.h"
#include "screens/effects/Dismissible.h"
#include "screens/effects/GrowToFit.h"
#include "screens/effects/HoldsLevel.h"
#include "screens/effects/MyTrail.h"
#include "screens/effects/PopIn.h"
#include "screens/effects/TabPages.h"
#include "screens/guide/FingerControl.h"
#include "screens/guide/ForOpenBuildGuidePanel.h"
#include "screens/guide/PenetrateMask.h"
#include "screens/hub/CityButton.h"
#include "screens/hub/HomeHub.h"
#include "screens/hub/HubDebugButtons.h"
#include "screens/hub/HubRedPoints.h"
#include "screens/hub/RandomCoin.h"
#include "screens/items/HumanCoinPanel.h"
#include "screens/items/ItemRemovePop.h"
#include "screens/level/HomePanel.h"
#include "screens/race/RaceAwards.h"
#include "screens/race/RaceDisplay.h"
#include "screens/race/TimeCrossPanel.h"
#include "screens/ranks/FriendRankUI.h"
#include "screens/ranks/RankAward.h"
#include "screens/ranks/RankAwardBill.h"
#include "screens/ranks/RankItemUI.h"
#include "screens/ranks/RankLayer.h"
#include "screens/ranks/RankPage.h"
#include "screens/ranks/RankPeriodBar.h"
#include "screens/ranks/RankScrollView.h"
#include "screens/ranks/UserInfoDialog.h"
#include "screens/result/FailNextPanel.h"
#include "screens/result/FailPanel.h"
#include "screens/result/LevelSkinProgress.h"
#include "screens/result/RareCoinPanel.h"
#include "screens/result/SkinGetPop.h"
#include "screens/result/WinPanel.h"
#include "screens/reward/AddCoinPanel.h"
#include "screens/reward/CoinCounter.h"
#include "screens/reward/CoinForEffectPanel.h"
#include "screens/reward/CoinPayout.h"
#include "screens/reward/MultiplierWheel.h"
#include "screens/settings/DebugLevel.h"
#include "screens/settings/SettingPanel.h"
#include "screens/signin/NewYear2024SignInPanel.h"
#include "screens/signin/SignInGetPop.h"
#include "screens/skins/NewSkinPanel.h"
#include "screens/skins/SVTouchListener.h"
#include "screens/skins/SkinCard.h"
#include "screens/skins/SkinItem.h"
#include "screens/skins/TabContent.h"
#include "screens/start/LevelGiftPanel.h"
#include "screens/start/StartPanel.h"
#include "screens/tasks/DailyItem.h"
#include "screens/tasks/DailyTask.h"
#include "screens/tasks/TaskLayer.h"
#include "screens/tasks/WeeklyItem.h"
#include "screens/welfare/DailyShareDialog.h"
#include "screens/welfare/FuliDialog.h"
#include "screens/welfare/InviteDialog.h"
#include "screens/welfare/InviteItem.h"
#include "screens/welfare/NewSubcribeDialog.h"
#include "screens/welfare/SubscribeOffer.h"

namespace Quarvel {

// A new component needs its header above and a line here. Renaming a class leaves its string as it
// was, so whatever refers to the component by that string has to change together with the string.
void RegisterScreensComponents(ComponentRegistry& registry) {
  // Creating an `App` loads the catalogues and sets `App::instance`, so it belongs only in the
  // main scene.
  registry.Add<App>("App");
  // `HoldsLevel` and `BuildFrontPanel` pause the level through `HomePanel::Instance`, and do
  // nothing to it while there is none.
  registry.Add<HomePanel>("HomePanel");
  // Binds two nodes by field name, `m_ObjBigWhite` and `m_rtCircle`; `StartBigOrSmall` uses both
  // without checking them.
  registry.Add<BuildFrontPanel>("BuildFrontPanel");
  registry.Add<FingerControl>("FingerControl");
  registry.Add<ForOpenBuildGuidePanel>("ForOpenBuildGuidePanel");
  // Has no header named after it above; its class comes in through one of the others.
  registry.Add<IgnoreEventRaycast>("IgnoreEventRaycast");
  registry.Add<PenetrateMask>("PenetrateMask");
  // Needs a parent node, whose height it reads each late frame. With the defaults, a parent 720
  // high gives scale 0.75, while 1200 would give 1.25 and is held to 1.12.
  registry.Add<GrowToFit>("GrowToFit");
  registry.Add<PopIn>("PopIn");
  // Turns by frames, not by time: at 3 degrees a frame a full turn takes 120 frames, which is two
  // seconds at 60 frames a second.
  registry.Add<AutoRotate>("AutoRotate");
  // Each instance that holds the level counts once. Both of its options are off unless the fields
  // `hidesDisplay` and `onlyOncePlayed` turn them on.
  registry.Add<HoldsLevel>("HoldsLevel");
  registry.Add<MyTrail>("MyTrail");
  registry.Add<TabPages>("TabPages");
  registry.Add<DebugLevel>("DebugLevel");
  registry.Add<SettingPanel>("SettingPanel");
  // `App` opens this panel under the same string and at once sets whether its close button shows.
  registry.Add<NewYear2024SignInPanel>("NewYear2024SignInPanel");
  registry.Add<SignInGetPop>("SignInGetPop");
  registry.Add<NewSkinPanel>("NewSkinPanel");
  registry.Add<SVTouchListener>("SVTouchListener");
  registry.Add<SkinCard>("SkinCard");
  registry.Add<SkinItem>("SkinItem");
  registry.Add<TabContent>("TabContent");
  registry.Add<DailyItem>("DailyItem");
  registry.Add<DailyTask>("DailyTask");
  registry.Add<TaskLayer>("TaskLayer");
  registry.Add<WeeklyItem>("WeeklyItem");
  registry.Add<AddCoinPanel>("AddCoinPanel");
  registry.Add<CoinCounter>("CoinCounter");
  registry.Add<CoinForEffectPanel>("CoinForEffectPanel");
  registry.Add<CoinPayout>("CoinPayout");
  registry.Add<MultiplierWheel>("MultiplierWheel");
  registry.Add<CityButton>("CityButton");
  registry.Add<HomeHub>("HomeHub");
  registry.Add<HubDebugButtons>("HubDebugButtons");
  registry.Add<HubRedPoints>("HubRedPoints");
  registry.Add<RandomCoin>("RandomCoin");
  registry.Add<HumanCoinPanel>("HumanCoinPanel");
  registry.Add<ItemRemovePop>("ItemRemovePop");
  registry.Add<RaceAwards>("RaceAwards");
  registry.Add<RaceDisplay>("RaceDisplay");
  registry.Add<TimeCrossPanel>("TimeCrossPanel");
  registry.Add<FailNextPanel>("FailNextPanel");
  registry.Add<FailPanel>("FailPanel");
  registry.Add<LevelSkinProgress>("LevelSkinProgress");
  registry.Add<RareCoinPanel>("RareCoinPanel");
  registry.Add<SkinGetPop>("SkinGetPop");
  registry.Add<WinPanel>("WinPanel");
  registry.Add<LevelGiftPanel>("LevelGiftPanel");
  // `App::ExecutePopLogic` looks up the node called "StartPanel" and requires this component on
  // that very node.
  registry.Add<StartPanel>("StartPanel");
  // Relies on a button called `Btn_Close`, and destroys the node that carries the component, so it
  // belongs on the window's root.
  registry.Add<Dismissible>("Dismissible");
  registry.Add<FriendRankUI>("FriendRankUI");
  registry.Add<RankAward>("RankAward");
  // The template's key is "rk_awardBill", unlike the component's string here.
  registry.Add<RankAwardBill>("RankAwardBill");
  registry.Add<RankItemUI>("RankItemUI");
  registry.Add<RankLayer>("RankLayer");
  registry.Add<RankPage>("RankPage");
  registry.Add<RankPeriodBar>("RankPeriodBar");
  registry.Add<RankScrollView>("RankScrollView");
  registry.Add<UserInfoDialog>("UserInfoDialog");
  registry.Add<DailyShareDialog>("DailyShareDialog");
  // `App` loads this dialog under the key "fl_FuliDiaolog", spelled differently from the string
  // here; changing one does not change the other.
  registry.Add<FuliDialog>("FuliDialog");
  registry.Add<InviteDialog>("InviteDialog");
  registry.Add<InviteItem>("InviteItem");
  registry.Add<NewSubcribeDialog>("NewSubcribeDialog");
  registry.Add<SubscribeOffer>("SubscribeOffer");
}

}  // namespace Quarvel
