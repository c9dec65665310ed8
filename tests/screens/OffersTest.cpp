// The offers in the course of a level: items, the level gift, free coins, the street coin and the coin bubble.
#include "LoopTest.h"

namespace Quarvel {
namespace {

class OffersTest : public LoopTest {
 protected:
  /// Returns the coins on offer.
  int TapStreetCoin() {
    Wait(31);
    Drive().Tap(PointOf(NodeAt("nowJumpCoin/金币").Position()));
    WaitForScreen("HumanCoinPanel");
    Wait(0.5);
    return std::stoi(TextAt("HumanCoinPanel/Amount").substr(1));
  }
};

TEST_F(OffersTest, ItemsHoldTheLevelAndAreGrantedForAVideo) {
  Play(2);
  for (const char* item : {"addWalkBtn", "Btn_AddTime"}) {
    Press(item);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(HasText("步数:"));
    Press("getBtn");
    FinishVideo();
  }
  EXPECT_EQ(Steps(), "步数:104");
  EXPECT_EQ(Clock(), "时间:10:30");

  Press("addWalkBtn");
  Press("refuseBtn");
  EXPECT_EQ(Steps(), "步数:104");
  EXPECT_EQ(ForcedVideos(), 0u);

  Press("removeCarBtn");
  Press("getBtn");
  FinishVideo();
  WaitForScreen("WinPanel");
}

TEST_F(OffersTest, FromLevelThreeARefusedItemPlaysOneForcedVideo) {
  Play(3);
  Press("addWalkBtn");
  Press("refuseBtn");
  FinishVideo();
  EXPECT_EQ(Steps(), "步数:104");

  Press("addWalkBtn");
  Press("refuseBtn");
  WalkOutOfVideo();
  EXPECT_EQ(ForcedVideos(), 2u);
  EXPECT_EQ(HostCalls("WatchVideo").size(), 0u);
  EXPECT_EQ(Steps(), "步数:104");
  ExpectPlayable();
}

TEST_F(OffersTest, AClosedItemVideoLeavesTheDialogToBeTriedAgainOrDeclined) {
  Play(9);
  Press("addWalkBtn");
  Press("getBtn");
  Wait(1.5);
  CloseVideo();
  Wait(1.5);
  EXPECT_FALSE(VideoPlaying());
  EXPECT_EQ(ForcedVideos(), 0u);
  EXPECT_TRUE(Shows("ItemAddWalkPop"));
  EXPECT_EQ(Time::Scale(), 0);
  Press("getBtn");
  FinishVideo();
  EXPECT_EQ(Steps(), "步数:104");

  // Declined after a closed video, the item still comes with its one forced video.
  Press("removeCarBtn");
  Press("getBtn");
  WalkOutOfVideo();
  EXPECT_TRUE(Shows("ItemRemoveCarPop"));
  Press("refuseBtn");
  WalkOutOfVideo();
  EXPECT_EQ(ForcedVideos(), 1u);
  EXPECT_EQ(HostCalls("WatchVideo").size(), 3u);
  ExpectPlayable();
}

TEST_F(OffersTest, AForcedVideoThatTheHubRefusesStillClosesTheItemPop) {
  Play(3);
  Press("addWalkBtn");
  Press("getBtn");
  CloseVideo();
  Press("refuseBtn");
  EXPECT_EQ(ForcedVideos(), 0u);
  EXPECT_EQ(Steps(), "步数:99");
  ExpectPlayable();
}

TEST_F(OffersTest, TheLevelGiftWaitsAsAnIconAndIsGivenOnce) {
  Play(12);
  Press("getBtn");
  WalkOutOfVideo();
  Press("closeBtn");
  // Left untaken, the gift waits as an icon and comes again with the next attempt.
  SwipeCar(kRightwards);
  Press("RefreshBtn");
  TapToStart();
  WaitForScreen("LevelGiftPanel");
  Press("closeBtn");
  Press("giftRec");
  Press("getBtn");
  FinishVideo();
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Clock(), "时间:11:00");
  EXPECT_FALSE(CanPress("giftRec"));

  SwipeCar(kRightwards);
  Press("RefreshBtn");
  ExpectLevelStarts(12);
}

TEST_F(OffersTest, FreeCoinsComeTwiceADay) {
  Play(2);
  for (const int total : {1000, 2500}) {
    Press("CoinPanel");
    Press("Btn_Video");
    EXPECT_EQ(Time::Scale(), 0);
    WalkOutOfVideo();
    Press("Btn_Video");
    FinishVideo();
    WaitUntil([] { return !Shows("AddCoinPanel"); });
    EXPECT_EQ(Coins(), total);
  }
  Press("CoinPanel");
  Press("Btn_Video");
  EXPECT_FALSE(VideoPlaying());
  EXPECT_TRUE(HasText("今日次数已用完，明日再来!"));
  Press("Btn_GiveUp");
  ExpectPlayable();

  Restart("2026-01-06T08:00:00");
  TapToStart();
  Press("CoinPanel");
  Press("Btn_Video");
  FinishVideo();
  EXPECT_EQ(Coins(), 3500);
}

TEST_F(OffersTest, TheStreetCoinPaysWhatItShowsOrThriceThatForAVideo) {
  Play(2);
  const int first = TapStreetCoin();
  EXPECT_THAT(first, testing::AllOf(testing::Ge(5), testing::Le(15)));
  Press("videoBtn");
  CloseVideo();
  Press("normalGetBtn");
  EXPECT_EQ(Coins(), first);

  const int second = TapStreetCoin();
  Press("videoBtn");
  FinishVideo();
  EXPECT_EQ(Coins(), first + 3 * second);
  ExpectPlayable();
}

// The coin is tapped in the frames round the moment that the last car leaves its bay: its dialog, open or on its way,
// goes with the win and pays nothing, and nothing brings the coin back before the next level.
TEST_F(OffersTest, TheStreetCoinsDialogGoesWithTheWinAndTheCoinStaysAway) {
  const auto streetCoin = [] { return PointOf(NodeAt("nowJumpCoin/金币").Position()); };
  Play(30);
  Wait(31);
  SwipeCar(kLeftwards);
  int won = 0;
  for (; !TheLot().IsWon(); ++won) Drive().Frames(1);
  Stop();

  for (const int frame : {0, won - 2, won - 1, won, won + 1}) {
    SCOPED_TRACE(frame);
    SetPref("CoinSign", 0);
    SetPref("winningStreakSign", 0);
    Play(30);
    Wait(31);
    ASSERT_TRUE(NodeAt("nowJumpCoin/金币").Active());
    SwipeCar(kLeftwards);
    Drive().Frames(frame);
    Drive().Tap(streetCoin());
    bool overTheWin = false;
    WaitUntil([&] {
      overTheWin |= TheLot().IsWon() && Shows("HumanCoinPanel");
      return Shows("WinPanel");
    });
    EXPECT_FALSE(overTheWin);
    EXPECT_EQ(Coins(), 205) << "the win's coins alone";

    // Asked back, the coin stays away for as long as the win screen stands.
    EventMgr::Instance().Excute(EventType::RefreshHumanCoin);
    Wait(31);
    EXPECT_FALSE(NodeAt("nowJumpCoin/金币").Active());
    Press("startBtn");
    CloseVideo();
    WaitForScreen("StartPanel");
    Wait(1);
    EXPECT_FALSE(Shows("HumanCoinPanel"));
    EXPECT_EQ(Coins(), 205);
    Stop();
  }
}

TEST_F(OffersTest, TheCoinBubbleComesEveryFiveMinutesAndStaysForThree) {
  const auto bubbleShows = [] { return NodeAt("Btn_RandomCoin").Active(); };
  Play(2);
  EXPECT_NEAR(WaitUntil(bubbleShows, 310), 298, 2);
  EXPECT_EQ(TextAt("Countdown"), "03:00");
  EXPECT_NEAR(WaitUntil(std::not_fn(bubbleShows), 200), 181, 3);
  WaitUntil(bubbleShows, 301);

  // The second request comes too soon and is refused; the countdown must not hold for it.
  Press("Btn_RandomCoin");
  CloseVideo();
  Drive().Press("Btn_RandomCoin");
  ASSERT_FALSE(VideoPlaying());
  WaitUntil([] { return HasText("02:55"); });

  Press("Btn_RandomCoin");
  FinishVideo();
  EXPECT_EQ(Coins(), 300);
  EXPECT_FALSE(bubbleShows());
  ExpectPlayable();
}

}  // namespace
}  // namespace Quarvel
