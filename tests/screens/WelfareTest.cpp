/*
 * Checks the welfare dialog and the offers around it: subscribing, sharing, inviting friends and
 * the game circle. The host's answers are sent in as messages, and the tests then compare coins,
 * reports and red points. Many cases repeat an action or enter the hub again, because a reward
 * that has been paid must stay paid in the save.
 */
#include "HubDialogTest.h"
#include "screens/welfare/FuliDialog.h"
#include "screens/welfare/InviteDialog.h"

namespace Quarvel {
namespace {

class WelfareTest : public HubDialogTest {
 protected:
  void OpenWelfare(const std::string& date = {}) {
    EnterHub(date);
    Open("btn_fuli", "fl_FuliDiaolog");
  }

  void Agree() {
    Drive().SendHostMessage("OnAgreeSubcribe");
    // The answer is given two frames to take effect before the caller checks anything.
    Drive().Frames(2);
  }
};

TEST_F(WelfareTest, SubscribingPaysOnceAndTheLevelStaysPaused) {
  OpenWelfare();
  Drive().SendHostMessage("OnDisAgreeSubcribe");
  Press("订阅");
  WaitUntil([] { return HasText("恭喜获得 1000 金币!"); });
  Wait(3);
  EXPECT_EQ(TextAt("CoinForEffectPanel/Nums"), "1000");
  EXPECT_TRUE(Paused());
  Agree();
  // The press and the later message each report a success, but the reward comes once, as the 1000
  // coins at the end show.
  EXPECT_EQ(Reports("sub_success"), 2);
  EXPECT_EQ(Reports("sub_failed"), 1);
  Press("Btn_Close");
  EXPECT_FALSE(Paused() || Shows("CoinForEffectPanel"));
  EXPECT_TRUE(CanPress("btn_fuli"));

  OpenWelfare("2026-01-06T12:00:00");
  EXPECT_FALSE(CanPress("m_rtFakeSubcribe"));
  Agree();
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(WelfareTest, TheShareThatThisHostCannotMakeLightsNoRedPoint) {
  for (const char* date : {"2026-01-05T12:00:00", "2026-01-06T08:00:00"}) {
    EnterHub(date);
    EXPECT_FALSE(NodeAt("btn_fuli/RedPoint").Active()) << date;
    Open("btn_fuli", "fl_FuliDiaolog");
    EXPECT_FALSE(NodeAt("fl_FuliDiaolog/Share/RedPoint").Active()) << date;
    // The sign-in's own point is lit while the hub button's stays dark, so the hub button does not
    // pass the sign-in's call on.
    EXPECT_TRUE(NodeAt("fl_FuliDiaolog/SignIn/RedPoint").Active()) << "a sign-in that can be made still calls";
    Press("Btn_Close");
    EXPECT_FALSE(NodeAt("btn_fuli/RedPoint").Active()) << date;
  }
}

TEST_F(WelfareTest, TheHostIsNotHeardWhileAnotherDialogIsInFront) {
  OpenWelfare();
  const std::array<const char*, 3> kDialogs[] = {{"Btn_ShowInviteDialog", "fl_InviteDialog", "Btn_Close"},
                                                 {"Btn_NewyearSign", "NewYear2024SignInPanel", "closeBtn"}};
  // `heard` lives through the whole loop. A message sent while the other dialog is in front is
  // dropped, not kept: after closing, one new message raises the count by just one, to 1 and then
  // 2.
  for (int heard = 0; const auto& [button, screen, close] : kDialogs) {
    Open(button, screen);
    Agree();
    EXPECT_EQ(Reports("sub_success"), heard) << screen;
    Press(close);
    Agree();
    EXPECT_EQ(Reports("sub_success"), ++heard) << screen;
    EXPECT_TRUE(Paused());
  }
}

TEST_F(WelfareTest, InviteRowsPayOnceEachWhenEnoughFriendsHaveCome) {
  const auto openWith = [this](int friends) {
    OpenWelfare();
    Open("Btn_ShowInviteDialog", "fl_InviteDialog");
    // With no friends the dialog stays as it opened, otherwise `Init` sets the number by hand.
    if (friends > 0) NodeAt("fl_InviteDialog").Require<InviteDialog>().Init(friends);
  };
  const auto tapEveryRow = [this] {
    // Taps the place of each button, whatever its state, so rows already claimed or not yet earned
    // are tried too.
    for (const int row : {1, 3, 5})
      Drive().Tap(View::Flipped(Canvas::ToScreen(NodeAt(fmt::format("Invite{}/Btn_Click", row)).Position())));
  };
  openWith(0);
  tapEveryRow();
  EXPECT_TRUE(HasText("邀请0/1"));
  EXPECT_EQ(Coins(), 0);

  openWith(3);
  // Rows 1 and 3 are claimed here and tapped again at once, then once more with five friends. The
  // final 4000 holds only if none of that pays twice.
  tapEveryRow();
  tapEveryRow();
  EXPECT_TRUE(HasText("已领取") && HasText("邀请3/5"));
  EXPECT_FALSE(DataMgr::Instance->IsUnlocked(SkinType::Scene, 7));

  openWith(5);
  tapEveryRow();
  EXPECT_TRUE(DataMgr::Instance->IsUnlocked(SkinType::Scene, 7));
  EXPECT_EQ(Coins(), 4000);
  Press("fl_InviteDialog/Btn_Close");
  EXPECT_TRUE(NodeAt("fl_FuliDiaolog/Invite/Claimed").Active());
}

TEST_F(WelfareTest, TheGameCirclePaysOnceADay) {
  // The third visit comes twelve hours after the second and still pays, since the date has
  // changed.
  for (const auto& [date, coins] :
       {std::pair{"2026-01-05T12:00:00", 1000}, {"2026-01-05T20:00:00", 1000}, {"2026-01-06T08:00:00", 2000}}) {
    OpenWelfare(date);
    FuliDialog::Instance->ClickYXQ();
    EXPECT_EQ(Coins(), coins) << date;
  }
}

TEST_F(WelfareTest, TheSubscriptionOfferExplainsARefusalAndPaysOnce) {
  EnterHub();
  const auto offer = [this] {
    App::instance->LoadSubcribeDialog();
    Wait(1);
  };
  offer();
  Drive().SendHostMessage("OnDisAgreeSubcribe");
  // A refusal brings up a tip, and its one button must clear both the tip and the offer.
  Press("rk_Tips/Btn_OK");
  EXPECT_FALSE(Shows("fl_SubcribeDialog") || Shows("rk_Tips"));

  offer();
  Press("立即订阅");
  WaitUntil([] { return !Shows("fl_SubcribeDialog"); });
  offer();
  // Already subscribed by the second offer, so this agreement shows the reward as claimed and
  // leaves the coins at 1000.
  Agree();
  EXPECT_TRUE(HasText("已领取"));
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(WelfareTest, ClosingTheShareOfferStartsTheLevel) {
  StartGame();
  App::instance->LoadDailyShareDialog();
  Press("fl_dailyShareDialog/Btn_Close");
  EXPECT_FALSE(Shows("StartPanel"));
  EXPECT_EQ(Reports("alert_daily_share_dialog"), 1);
}

}  // namespace
}  // namespace Quarvel
