/*
 * Drives the ranking window, its award dialog and the profile offer from the hub by pressing named
 * nodes and reading the resulting texts. With no preparation a test runs without a server;
 * ActAsServer replaces RankSource's handler, so that what the window asks for gathers in requests
 * until Answer, or the stored fail action, resolves the newest entry. ActAsServer therefore comes
 * after entering the hub and before the tab is opened. Dates matter in several tests, since lists,
 * scores and awards are bound to the calendar day and to a week that begins on Monday.
 */
#include "HubDialogTest.h"
#include "play/Lot.h"
#include "screens/ranks/FriendRankUI.h"
#include "screens/ranks/RankLayer.h"
#include "screens/ranks/RankScores.h"
#include "screens/ranks/RankScrollView.h"
#include "screens/ranks/RankSource.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;

/// The fake list with the player's own row, its players renamed "<prefix>-<rank>" when a prefix is given.
RankData FullList(int myRank, std::string_view prefix = {}) {
  // The score of 77 is the player's own, apart from the rows, so a test can tell the bar at the
  // foot from the list. A rank of -1 makes the player unranked.
  RankData data{RankItemData{"", "", myRank, 77}, RankSource::FakeList()};
  if (prefix.empty()) return data;
  for (RankItemData& row : data.rankList) row.name = fmt::format("{}-{}", prefix, row.rank);
  return data;
}

class RankingsTest : public HubDialogTest {
 protected:
  struct Request {
    RankList list;
    Action fail;
    RankSource::Success succeed;
  };

  // With a count of 0 btn_rank opens the profile offer first, as a later test shows; 3 takes the
  // tests straight to the ranking window.
  RankingsTest() { SetPref("PopUserPrivacyCount", 3); }

  /// From now on the test answers the requests.
  void ActAsServer() {
    // The handler keeps a pointer to the fixture, so it may be called only while the test is
    // alive. It calls neither action itself, which leaves the window loading until the test
    // decides.
    RankSource::Instance().GetRankData = [this](RankList list, Action fail, RankSource::Success succeed) {
      requests.push_back({list, std::move(fail), std::move(succeed)});
    };
  }

  void Answer(RankData data) {
    // Copied out first: the answer can make the window ask for its next list at once, and that
    // push_back may move the vector's storage while the stored function is still running.
    const RankSource::Success succeed = requests.back().succeed;
    succeed(std::move(data));
    Drive().Frames(2);
  }

  // In the order asked, with answered requests included, since Answer removes nothing. A test that
  // looks at one phase clears requests before it.
  std::vector<RankList> Asked() const {
    std::vector<RankList> lists;
    lists.reserve(requests.size());
    for (const Request& request : requests) lists.push_back(request.list);
    return lists;
  }

  void OpenTab(std::string_view tab) {
    Open("btn_rank", "rk_RankLayer");
    Press(tab);
  }

  void Close() { Press("m_objBtnLeftClose"); }
  // Reads the player's own row on a page: Mine("Daily", "m_lbRank") looks at
  // DailyPage/m_ObjMe/m_lbRank.
  static std::string Mine(std::string_view page, std::string_view label) {
    return TextAt(fmt::format("{}Page/m_ObjMe/{}", page, label));
  }

  std::vector<Request> requests;
};

// The player's own scores come from the save and not from the list, so they show even when there
// are no rows: 9 for the streak set here, 14 for the medals added, 0 wins for the day and the
// week.
TEST_F(RankingsTest, WithNoServerEachListIsEmptyButForTheRealScore) {
  SetPref("winningStreakMaxSign", 9);
  EnterHub();
  DataMgr::Instance->AddMedal(14);
  EXPECT_TRUE(NodeAt("btn_rank/RedPoint").ActiveSelf());
  Open("btn_rank", "rk_RankLayer");
  EXPECT_TRUE(HasText("好友榜暂不可用"));
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(CanPress("Btn_TestForceRefresh"));

  for (const auto& [page, score] : {std::pair{"Daily", "0"}, {"Weekly", "0"}, {"WinStreak", "9"}, {"Medal", "14"}}) {
    Press(fmt::format("Tab_{}", page));
    EXPECT_TRUE(HasText("暂无排行数据")) << page;
    EXPECT_EQ(Mine(page, "m_lbRank"), "未上榜");
    EXPECT_EQ(Mine(page, "m_lbScore"), score);
  }
  Close();
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(NodeAt("btn_rank/RedPoint").ActiveSelf());
  // Visiting four tabs still counts as one opening.
  EXPECT_EQ(Reports("open_leadboard"), 1);
}

// The window is opened and closed before the win, so a score of 0 has already been read once;
// showing it again after the win would fail here.
TEST_F(RankingsTest, AWonLevelRefreshesTheCachedScore) {
  EnterHub();
  OpenTab("Tab_Daily");
  Close();
  Lot::Current()->MustNextLevel();
  WaitForScreen("WinPanel");
  Wait(1);
  App::instance->LoadRankLayer(1);
  WaitForScreen("rk_RankLayer");
  EXPECT_EQ(Mine("Daily", "m_lbScore"), "1");
}

// The 10th is a Saturday. Its 2 wins and Sunday's 3 make 5 for the week; on Monday the 12th those
// 5 become last week's and the 3 yesterday's. By the 27th a whole week without wins lies between,
// so all four scores are 0. Each row restarts the game, so the counts must also survive in the
// save.
TEST_F(RankingsTest, WinsAreCountedByCalendarDayAndWeek) {
  const struct {
    const char* date;
    int wins;
    std::array<int, 4> scores;  // Today, yesterday, this week, last week.
  } kDays[] = {{"2026-01-10T23:00:00", 2, {2, 0, 2, 0}},
               {"2026-01-11T01:00:00", 3, {3, 2, 5, 0}},
               {"2026-01-12T01:00:00", 0, {0, 3, 0, 5}},
               {"2026-01-13T01:00:00", 1, {1, 0, 1, 5}},
               {"2026-01-27T01:00:00", 0, {0, 0, 0, 0}}};
  for (const auto& day : kDays) {
    Restart(day.date);
    for (int win = 0; win < day.wins; ++win) RankScores::CountWin();
    // The index is cast straight to RankList, so the columns of scores must stay in the order of
    // its enumerators.
    for (int list = 0; list < std::ssize(day.scores); ++list)
      EXPECT_EQ(RankScores::Of(static_cast<RankList>(list)), day.scores[list]) << day.date << ", list " << list;
  }
}

TEST_F(RankingsTest, AFullListOpensAtThePlayersRowAndScrollsToItsEnd) {
  EnterHub();
  ActAsServer();
  OpenTab("Tab_Daily");
  EXPECT_TRUE(HasText("正在加载"));
  RankData list = FullList(7);
  // A name of ten characters, of which the row shows the first seven and an ellipsis.
  list.rankList[8].name = "一个名字特别长的玩家";
  Answer(list);
  EXPECT_FALSE(HasText("正在加载") || HasText("暂无排行数据"));
  EXPECT_TRUE(HasText("玩家-8") && HasText("一个名字特别长…"));
  EXPECT_FALSE(HasText("玩家-6") || HasText("玩家-7"));
  EXPECT_EQ(Mine("Daily", "m_lbRank"), "7");
  EXPECT_EQ(Mine("Daily", "m_lbScore"), "77");
  // Each cell must show the score of the rank it now holds, by the fake list's rule of 98 plus
  // twice the rank: rank 8 shows 114.
  for (const auto& cell : NodeAt("DailyPage/List").Require<RankScrollView>().cells())
    EXPECT_EQ(cell->GetNode().At("m_lbScore").Require<Text>().text, std::to_string(98 + 2 * cell->cellData.rank));

  for (int drag = 0; drag < 25; ++drag) Drive().Drag({612, 850}, {612, 450});
  Wait(2);
  EXPECT_FALSE(Shows("rk_awardBill")) << "a drag that begins on a reward box must not open it";
  EXPECT_TRUE(HasText("玩家-100"));
  // The longer numbers need smaller type: 98 is still drawn at 30, while 99 and 100 are drawn at
  // 24.
  for (const auto& cell : NodeAt("DailyPage/List").Require<RankScrollView>().cells())
    EXPECT_EQ(cell->GetNode().At("m_lbRank").Require<Text>().size, cell->cellData.rank < 99 ? 30 : 24);

  Press("Btn_BoxClick");
  WaitForScreen("rk_awardBill");
  Wait(1);
  EXPECT_TRUE(HasText("今日榜奖励") && HasText("1800") && HasText("第2-5名"));
  Press("rk_awardBill/Btn_Close");
  // The bill follows the tab it was opened from. The daily bill names 1800, and the weekly one
  // must show 7500 with nothing left over from the daily one.
  Press("Tab_Weekly");
  Open("Btn_ViewAwardBill", "rk_awardBill");
  EXPECT_TRUE(HasText("周榜奖励") && HasText("7500"));
  EXPECT_FALSE(HasText("1800"));
}

TEST_F(RankingsTest, AFailedOrMalformedAnswerOffersARetry) {
  EnterHub();
  ActAsServer();
  OpenTab("Tab_Medal");
  requests.back().fail();
  Press("Btn_Retry");
  // An empty answer counts as malformed: it logs one error and brings the retry button back,
  // rather than passing the player off as unranked.
  Answer({});
  EXPECT_EQ(log.TakeErrors("可能线上数据错误"), 1);
  EXPECT_FALSE(HasText("未上榜"));
  Press("Btn_Retry");
  // A rank of -1 in a list with rows is a good answer. It ends the retries, and the medal page
  // then has no reward box to press.
  Answer(FullList(-1));
  EXPECT_TRUE(HasText("玩家-1") && HasText("未上榜"));
  EXPECT_FALSE(CanPress("Btn_Retry") || CanPress("Btn_BoxClick"));
  EXPECT_EQ(requests.size(), 3);
}

// The first look is at 23:55:00. After 176 seconds both answers still hold; 4 more bring today's
// to 180 seconds, and it is asked for again while yesterday's is kept. The last 181 seconds lead
// past midnight to about 00:01, when yesterday is another day and both must be asked for.
TEST_F(RankingsTest, AnAnswerKeepsForThreeMinutesAndYesterdaysUntilMidnight) {
  EnterHub("2026-01-05T23:55:00");
  ActAsServer();
  // Answers a page only if it is loading. A page drawn from a kept answer sends no request, and
  // Answer would then read the back of a vector that may just have been cleared.
  const auto lookAtBoth = [this] {
    OpenTab("Tab_Daily");
    if (HasText("正在加载")) Answer(FullList(2));
    Press("查看昨日排行");
    if (HasText("正在加载")) Answer(FullList(2));
    Close();
  };
  lookAtBoth();
  Wait(176);
  lookAtBoth();
  EXPECT_THAT(Asked(), ElementsAre(RankList::Today, RankList::Yesterday));

  requests.clear();
  Wait(4);
  lookAtBoth();
  EXPECT_THAT(Asked(), ElementsAre(RankList::Today));

  requests.clear();
  Wait(181);
  lookAtBoth();
  EXPECT_THAT(Asked(), ElementsAre(RankList::Today, RankList::Yesterday));
}

TEST_F(RankingsTest, ALateAnswerIsKeptForTheListThatAskedForIt) {
  EnterHub();
  ActAsServer();
  OpenTab("Tab_Weekly");
  Press("查看上周排行");
  // The second list waits its turn: while this week's request is open, last week's is not sent.
  EXPECT_EQ(requests.size(), 1);
  Answer(FullList(-1, "本周"));
  // The answer belongs to this week though last week is on show, so it is stored and not drawn.
  // Its arrival also releases the request for last week.
  EXPECT_FALSE(HasText("本周-1"));
  EXPECT_THAT(Asked(), ElementsAre(RankList::ThisWeek, RankList::LastWeek));

  // Last week's answer now arrives with another tab open. Both lists must then be shown from what
  // was kept, with the count of requests still at 2.
  Press("Tab_Friend");
  Answer(FullList(-1, "上周"));
  Press("Tab_Weekly");
  EXPECT_TRUE(HasText("本周-1"));
  Press("查看上周排行");
  EXPECT_TRUE(HasText("上周-1"));
  EXPECT_EQ(requests.size(), 2);

  Press("Tab_Medal");
  Close();
  Answer(FullList(1));
  EXPECT_FALSE(HasText("玩家-2"));
}

// The start is a Wednesday, 30 seconds before midnight, so the week has 4 days and 0 hours left.
// The previous week runs from Monday, December 29 to Sunday, January 4.
TEST_F(RankingsTest, TheBarCountsDownWhilePausedAndDatesThePreviousList) {
  EnterHub("2026-01-07T23:59:30");
  OpenTab("Tab_Weekly");
  EXPECT_TRUE(HasText("4天0小时"));
  Press("查看上周排行");
  EXPECT_TRUE(HasText("2025/12/29—2026/01/04") && HasText("返回本周排行"));
  Press("Tab_Daily");
  // The last digit is left open because the presses themselves use up some of the 30 seconds.
  EXPECT_TRUE(HasText("00:00:2"));
  Press("查看昨日排行");
  EXPECT_TRUE(HasText("2026/01/06"));
  Press("返回今日排行");
  // Forty seconds pass the end of the day; the bar must stop at zero rather than go negative or
  // start on a new day.
  Wait(40);
  EXPECT_TRUE(HasText("00:00:00"));
}

TEST_F(RankingsTest, TheFriendsPageSaysItIsUnavailableAndMeasuresThePictureForTheHost) {
  EnterHub();
  Open("btn_rank", "rk_RankLayer");
  const FriendRankUI& friends = NodeAt("FriendPage").Require<FriendRankUI>();
  const Node& picture = NodeAt("FriendPage/FriendPicture");
  EXPECT_TRUE(HasText("好友榜暂不可用"));
  EXPECT_LT(picture.Up().y, -0.99f) << "the host's picture arrives upside down";
  EXPECT_GT(NodeAt("FriendPage/Notice").Up().y, 0.99f);
  EXPECT_GT(friends.ScreenBox().z, 0);

  // The tab is left and opened again after each resize, and the box handed to the host must then
  // match the well's place on the new screen. The picture must also still be turned over, not
  // turned back by the second opening.
  for (const glm::ivec2 size : {glm::ivec2{1536, 2048}, glm::ivec2{1080, 2340}}) {
    Drive().Resize(size);
    Press("Tab_Daily");
    Press("Tab_Friend");
    const Vec4 box = MyUtils::GetScreenBox(NodeAt("FriendPage/Well"));
    for (int side = 0; side < 4; ++side) EXPECT_NEAR(friends.ScreenBox()[side], box[side], 1e-4f) << size.x;
    EXPECT_LT(picture.Up().y, -0.99f);
  }
}

TEST_F(RankingsTest, TheWindowFitsTheScreensShape) {
  EnterHub();
  Open("btn_rank", "rk_RankLayer");
  // The tallest shape moves the close button to the right; the 3:4 one shrinks the window to 0.8;
  // 9:16 keeps full size with the button on the left.
  const std::tuple<glm::ivec2, bool, float> kShapes[] = {
      {{1080, 2340}, true, 1}, {{1536, 2048}, false, 0.8f}, {{720, 1280}, false, 1}};
  for (const auto& [size, closesRight, scale] : kShapes) {
    Drive().Resize(size);
    Drive().Frames(2);
    EXPECT_EQ(CanPress("m_objBtnRightClose"), closesRight);
    EXPECT_EQ(CanPress("m_objBtnLeftClose"), !closesRight);
    EXPECT_EQ(NodeAt("rk_RankLayer").LocalScale().x, scale);
    EXPECT_FALSE(CanPress("btn_rank"));
  }
}

TEST_F(RankingsTest, ClosingTheMedalListLeavesTheLevelPausedAndTheHubHiddenUnderTheChallenges) {
  SetPref("LevelSign", 16);
  // With seven days claimed the sign-in panel no longer opens at the start and cannot cover the
  // hub.
  SetPref("NewYearSignInNumsSign", 7);
  EnterHub();
  Press("LevelGiftPanel/closeBtn");
  Open("challengeBtn", "ChallengePanel");
  EXPECT_FALSE(Shows("HomePanel"));
  Open("Btn_MedalRank", "rk_RankLayer");
  EXPECT_TRUE(HasText("奖牌数"));
  Close();
  Wait(1);
  // The challenge panel is still open beneath, so closing the list must not release its hold on
  // the level or bring the hub back. Both happen when that panel closes.
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(Shows("HomePanel") || CanPress("btn_rank"));
  Press("ChallengePanel/closeBtn");
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Shows("HomePanel") && CanPress("btn_rank"));
}

TEST_F(RankingsTest, TheProfileIsOfferedFirstAndItsGrantPaysOnceAndNamesThePlayer) {
  SetPref("PopUserPrivacyCount", 0);
  EnterHub();
  Open("btn_rank", "rk_UserInfoDialog");
  EXPECT_TRUE(Paused());
  // Declining leads on to the ranking all the same. The offer returns at the next opening, and the
  // head icon stays as a second way to grant.
  Open("Btn_Close", "rk_RankLayer");
  EXPECT_TRUE(HasText("好友榜暂不可用") && CanPress("m_objBtnHeadIcon"));
  Close();

  Open("btn_rank", "rk_UserInfoDialog");
  Open("立即授权", "rk_RankLayer");
  EXPECT_FALSE(Shows("rk_UserInfoDialog") || CanPress("m_objBtnHeadIcon"));
  // Entering the hub anew shows that the grant was saved: the ranking opens with no offer, the
  // name is there, and the coins are still those of a single payment.
  EnterHub();
  OpenTab("Tab_Medal");
  EXPECT_EQ(Mine("Medal", "m_lbName"), "挪车达人");
  EXPECT_EQ(Coins(), 2000);
}

TEST_F(RankingsTest, AGrantInTheWindowRedrawsThePage) {
  EnterHub();
  OpenTab("Tab_Daily");
  EXPECT_TRUE(HasText("游客"));
  Press("m_objBtnHeadIcon");
  WaitUntil([] { return HasText("挪车达人"); });
  EXPECT_FALSE(CanPress("m_objBtnHeadIcon"));
}

// The same dialog leads to the ranking when btn_rank opens it. After a win, closing it must leave
// no screen and no pause behind.
TEST_F(RankingsTest, TheProfileOfferAfterAWinLeadsNowhere) {
  EnterHub();
  App::instance->LoadUserInfoDialog(PopTime::TipsWhenWin);
  Press("rk_UserInfoDialog/Btn_Close");
  Wait(1);
  EXPECT_FALSE(Shows("rk_UserInfoDialog") || Shows("rk_RankLayer") || Paused());
}

// Neighbouring ranks mark where a band ends: day 5 pays 1800 and day 6 pays 1600, week 70 pays
// 5500 and week 71 pays 5000. When both awards are present they are added together, and medals are
// a hundredth of the coins.
TEST_F(RankingsTest, AnAwardPaysByTheBandsOfItsRanksAndNothingWhenUnranked) {
  const struct {
    std::optional<int> day, week;
    int coins = 0, medals = 0;
  } kAwards[] = {{1, 1, 10000, 100}, {5, {}, 1800, 18}, {6, {}, 1600, 16}, {{}, 70, 5500, 55},
                 {{}, 71, 5000, 50}, {0, 11, 6500, 65}, {-1, 0, 0, 0}};
  // No record and a record with rank 0 or -1 are different inputs, and both must pay nothing.
  const auto record = [](std::optional<int> rank) {
    return rank ? std::optional(RankAwardVO{ParseLocalTime("2026-01-01T09:00:00"), 12, *rank}) : std::nullopt;
  };
  EnterHub();
  for (const auto& award : kAwards) {
    const int coins = Coins();
    const int medals = DataMgr::Instance->GetMedalNums();
    App::instance->ShowRankAwardDialog(record(award.day), record(award.week));
    Wait(1);
    EXPECT_EQ(TextAt("rk_Award/Coins/Nums"), fmt::format("+{}", award.coins));
    // An empty optional compares as not greater than 0, so a missing award and an unranked one
    // both expect the line to be absent.
    EXPECT_EQ(HasText("您于2026年01月01日,在【今日榜】"), award.day > 0);
    EXPECT_EQ(HasText("您于2025年12月29日--2026年01月04日这一周"), award.week > 0);
    Press("Btn_OK");
    // Compared as a difference, since the balance carries over from one case to the next.
    EXPECT_EQ(Coins() - coins, award.coins);
    EXPECT_EQ(DataMgr::Instance->GetMedalNums() - medals, award.medals);
  }
  EXPECT_EQ(Reports("get_rank_reward"), 7);
}

TEST_F(RankingsTest, APendingAwardIsKnownToTheSaveAndItsConfirmationStartsTheLevel) {
  StartGame();
  EXPECT_FALSE(DataMgr::Instance->ShouldOpenRankAward());
  // A weekly rank of 2 pays 7500 coins and 75 medals. The record alone is enough for the save to
  // report an award waiting.
  RankLayer::sWeekRankAwardVO() = RankAwardVO{MyTimeUtils::Now(), 40, 2};
  EXPECT_TRUE(DataMgr::Instance->ShouldOpenRankAward());
  App::instance->ShowRankAwardDialog(RankLayer::sDayRankAwardVO(), RankLayer::sWeekRankAwardVO());
  Press("Btn_OK");
  EXPECT_TRUE(HasText("恭喜获得 +7500 金币, +75勋章."));
  EXPECT_FALSE(Shows("StartPanel"));
}

}  // namespace
}  // namespace Quarvel
