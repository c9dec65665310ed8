/*
 * Checks the skin shop over a level that is held while the shop is open. Tests open a tab, tap a
 * cell and then compare three things: what the save holds as unlocked and selected, what the
 * cell's text says, and how the lot behind is dressed. Each way of getting a skin has its own
 * test, from levels, coins and videos to chips and invitations.
 */
#include "LoopTest.h"
#include "save/MyWxPrefs.h"
#include "screens/App.h"
#include "screens/level/LevelMgr.h"

namespace Quarvel {
namespace {

class SkinShopTest : public LoopTest {
 protected:
  void OpenShop(std::string_view tab = "Btn_TabCar") {
    Press("SkinBtn");
    Wait(0.5);
    Press(tab);
    Wait(0.1);
  }

  /// Scrolls down to the cell if need be.
  void TapSkin(int id) {
    const std::string cell = fmt::format("Skin{}", id);
    // A cell further down cannot be pressed until it is in view, so the wheel turns one notch at a
    // time. Thirty turns limit the search, after which Press deals with a cell that never came.
    for (int turn = 0; turn < 30 && !CanPress(cell); ++turn) {
      Drive().Wheel({360, 900}, -1);
      Wait(0.3);
    }
    Press(cell);
  }

  void WatchFor(int id) {
    Wait(1.1);
    TapSkin(id);
    FinishVideo();
  }

  static std::string CellText(int id) { return Driver::FindButton(fmt::format("Skin{}", id)).value().text; }
  // Both halves are needed: a skin can be owned without being worn.
  static bool Wears(SkinType type, int id) {
    return DataMgr::Instance->IsUnlocked(type, id) && DataMgr::Instance->SelectedSkin(type) == id;
  }
  // The theme's name is the prefix of its nodes, so "Port" looks for PortLeftControlPole.
  // Rebuilding takes a while after a choice, and callers wait for it.
  static bool LotIsIn(const std::string& theme) { return World::Instance().Scene().Find(theme + "LeftControlPole"); }
};

TEST_F(SkinShopTest, AnOwnedSkinDressesTheHeldLevelAtOnceAndIsKept) {
  Play(5);
  OpenShop();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Shows("HomePanel"));
  // The handle turns false once the node is destroyed, which shows whether the car was really
  // rebuilt or left as it was.
  const Handle<Node> body = TheLot().Cars().front()->RealCar().Child(0);

  TapSkin(0);
  TapSkin(2);
  Wait(0.5);
  EXPECT_TRUE(body) << "the worn skin and one of a later level change nothing";
  // Play(5) has four levels behind it, and this skin asks for 18.
  EXPECT_THAT(CellText(2), testing::HasSubstr("4/18"));

  TapSkin(1);
  WaitUntil([&] { return !body; });
  EXPECT_THAT(CellText(1), testing::HasSubstr("使用中"));
  EXPECT_THAT(CellText(0), testing::Not(testing::HasSubstr("使用中")));
  Press("Btn_Back");
  ExpectPlayable();
  Restart();
  EXPECT_TRUE(Wears(SkinType::Car, 1));
}

TEST_F(SkinShopTest, CoinsBuyAtTheExactPriceAndALackOffersFreeOnesWithTheLevelStillHeld) {
  SetPref("CoinSign", 1000);
  Play(5);
  OpenShop();
  // The skin costs 2000, twice what the player has, so the tap must open the coin offer and take
  // nothing. The video brings the missing 1000.
  TapSkin(7);
  WaitForScreen("AddCoinPanel");
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FALSE(DataMgr::Instance->IsUnlocked(SkinType::Car, 7));

  Wait(0.5);
  Press("Btn_Video");
  FinishVideo();
  WaitUntil([] { return !Shows("AddCoinPanel"); });
  Wait(1);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(TextAt("NewSkinPanel/CoinPanel"), "2000");

  TapSkin(7);
  // The second tap falls on a skin already owned and worn. It must not charge again, and the
  // balance ends at exactly 0.
  TapSkin(7);
  EXPECT_TRUE(Wears(SkinType::Car, 7));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(TextAt("NewSkinPanel/CoinPanel"), "0");
}

TEST_F(SkinShopTest, OneWholeVideoUnlocksATrail) {
  Play(5);
  OpenShop("Btn_TabParticle");
  TapSkin(4);
  // Leaving the video early earns nothing; the same trail then needs one video seen to its end.
  // The worn car is of another type and must not change.
  WalkOutOfVideo();
  EXPECT_FALSE(DataMgr::Instance->IsUnlocked(SkinType::Particle, 4));
  WatchFor(4);
  EXPECT_TRUE(Wears(SkinType::Particle, 4));
  EXPECT_TRUE(Wears(SkinType::Car, 0));
}

// Each scene keeps its own count: after two videos scene 4 stands at 2/3 while scene 3 is still at
// 0/2. The level is entered again between them, so the count must come from the save, and the lot
// stays in its old theme until the third video.
TEST_F(SkinShopTest, ASceneCountsItsVideosAcrossRestarts) {
  Play(5);
  OpenShop("Btn_TabScene");
  WatchFor(4);
  EXPECT_THAT(CellText(4), testing::HasSubstr("1/3"));

  Play(5);
  OpenShop("Btn_TabScene");
  WatchFor(4);
  EXPECT_THAT(CellText(4), testing::HasSubstr("2/3"));
  EXPECT_THAT(CellText(3), testing::HasSubstr("0/2"));
  EXPECT_TRUE(LotIsIn("City"));
  WatchFor(4);
  EXPECT_TRUE(Wears(SkinType::Scene, 4));
  WaitUntil([] { return LotIsIn("Port"); });
}

TEST_F(SkinShopTest, ChipsAndSignInSkinsSayWhatIsMissing) {
  // Four chips are too few for scene 6, and the one added below completes the price. The refused
  // taps must leave scene 0 worn.
  SetPref("TimeCorssGetSceneSkinChipSign", 4);
  Play(5);
  OpenShop("Btn_TabScene");
  TapSkin(8);
  EXPECT_TRUE(HasText("签到获取"));
  TapSkin(6);
  EXPECT_TRUE(HasText("碎片不足!"));
  EXPECT_TRUE(Wears(SkinType::Scene, 0));

  DataMgr::Instance->AddNowCrossSkinChipNums();
  TapSkin(6);
  EXPECT_TRUE(Wears(SkinType::Scene, 6));
  EXPECT_EQ(Pref("TimeCorssGetSceneSkinSign"), 1);
}

TEST_F(SkinShopTest, AnInvitationSkinUnlocksAndASharedOneDoesNot) {
  Play(5);
  // The unlock types are changed before the shop opens, so that its cells are built from them.
  App::instance->m_Persons[1].unlockType = UnlockType::Share;
  App::instance->m_Persons[2].unlockType = UnlockType::Invite;
  OpenShop("Btn_TabPerson");
  TapSkin(1);
  EXPECT_THAT(CellText(1), testing::HasSubstr("分享"));
  EXPECT_THAT(CellText(2), testing::HasSubstr("0/45"));
  TapSkin(2);
  EXPECT_TRUE(Wears(SkinType::Person, 2));
  EXPECT_TRUE(MyWxPrefs::HasClaimedInvite5.Get());
}

TEST_F(SkinShopTest, APressThatMovesTwelvePixelsScrollsAndAShorterOneClicksWhereItBegan) {
  Play(5);
  OpenShop();
  const Rect cell = Driver::FindButton("Skin1").value().rect;
  Drive().Drag(cell.Center(), cell.Center() + Vec2{12, 0});
  EXPECT_TRUE(Wears(SkinType::Car, 0));

  // Begins 2 pixels inside the cell's right edge and ends 9 beyond it. At 11 pixels it is still a
  // click, and it goes to the cell where it began.
  const Vec2 edge{cell.max.x - 2, cell.Center().y};
  Drive().Drag(edge, edge + Vec2{11, 0});
  EXPECT_TRUE(Wears(SkinType::Car, 1));

  const Vec2 first = Driver::FindButton("Skin0").value().rect.Center();
  // Drags from the cell of another owned skin: the list must scroll as far as Skin9 without
  // putting Skin0 on.
  Drive().Drag(first, first - Vec2{0, 400});
  Wait(1);
  EXPECT_TRUE(Wears(SkinType::Car, 1));
  EXPECT_TRUE(CanPress("Skin9"));
}

TEST_F(SkinShopTest, TheShopsLastSceneCanBeChosenAgainAfterAnotherWasWornElsewhere) {
  SetPref("CoinSign", 8000);
  Play(26);
  OpenShop("Btn_TabScene");
  TapSkin(2);
  Press("Btn_Back");
  // As the pop of a skin that a level unlocks does.
  DataMgr::Instance->SelectSkin(SkinType::Scene, 1);
  LevelMgr::Instance->RefreshLevel();
  WaitUntil([] { return LotIsIn("Ice"); });

  OpenShop("Btn_TabScene");
  // The shop chose scene 2 last, but scene 1 is worn now. The tap must be judged by what is worn,
  // or it would pass for a repeat and change nothing.
  TapSkin(2);
  WaitUntil([] { return LotIsIn("Beach"); });
}

}  // namespace
}  // namespace Quarvel
