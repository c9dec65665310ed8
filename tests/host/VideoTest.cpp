/*
 * Drives video requests through a running main scene: a test asks for a video, moves time or the
 * host's messages along, and then reads back which callback ran. Request notes each callback in
 * answers, so an empty list means that neither ran, and the entries stand in the order of the
 * calls.
 */
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VideoTest : public BareGameTest {
 protected:
  void SetUp() override { StartInMainScene(); }

  bool Request(const std::string& name, const Object& screen) {
    return MyPlatformUtils::PlayVideo(
        screen, {}, [this, name] { answers.push_back(name + " paid"); },
        [this, name] { answers.push_back(name + " failed"); });
  }

  std::vector<std::string> answers;
};

TEST_F(VideoTest, SittingItOutPaysOnceWhileTheGameStandsStill) {
  Node& button = UIMgr::Current().LoadUIRes("Card", UIType::Pop);
  UIExtend::Excute(button.Add<Button>(), owner, [this] { Request("a", owner); });
  Press("Card");
  const double gameTime = Time::Now();
  EXPECT_FALSE(CanPress("Card"));
  EXPECT_TRUE(HasText("3秒后"));
  // 2.8 of the 3 seconds are gone, and the 0.2 left still shows as 1, so the count rounds up.
  // Time::Now stands still meanwhile, so the countdown cannot run on it.
  Wait(2.8);
  EXPECT_TRUE(HasText("1秒后"));
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(Time::Now(), gameTime);

  Wait(0.3);
  FromHost("SuccessSeeVideo");
  FromHost("FailSeeVideo");
  EXPECT_THAT(answers, ElementsAre("a paid"));
  EXPECT_TRUE(CanPress("Card"));
  EXPECT_EQ(TimesPlayed("fx_Btn"), 1);
}

TEST_F(VideoTest, ClosingANormalVideoRunsNeitherActionButIsHeard) {
  int heard = 0;
  DontDestroy::Instance->VideoNotWatchedEvent.Connect(owner, [&heard] { ++heard; });
  Request("a", owner);
  CloseVideo();
  FromHost("SuccessSeeVideo");
  FromHost("FailSeeVideo");
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(heard, 1) << "an answer that nothing asked for is not passed on";
  EXPECT_EQ(HostCalls("WatchVideo").size(), 1u);

  Wait(1);
  DontDestroy::isForceVideo() = true;
  Request("forced", owner);
  CloseVideo();
  EXPECT_THAT(answers, ElementsAre("forced failed"));
  EXPECT_EQ(heard, 2);
}

TEST_F(VideoTest, ARefusedRequestLeavesThePendingOneAloneAndUsesUpTheForcedFlag) {
  DontDestroy::isForceVideo() = true;
  EXPECT_TRUE(Request("forced", owner));
  Wait(0.9);
  // The flag is set again for a request that is refused. That the next one goes to WatchVideo
  // shows that a refusal clears it too.
  DontDestroy::isForceVideo() = true;
  EXPECT_FALSE(Request("refused", owner));
  CloseVideo();
  // 0.9 and 0.1 add up to the one second after which a request is taken again.
  Wait(0.1);

  EXPECT_TRUE(Request("normal", owner));
  FinishVideo();
  EXPECT_THAT(answers, ElementsAre("forced failed", "normal paid"));
  EXPECT_EQ(HostCalls("WatchForceVideo").size(), 1u);
  EXPECT_EQ(HostCalls("WatchVideo").size(), 1u);
}

TEST_F(VideoTest, AnAnswerWithoutARequestOrForAScreenThatIsGoneDoesNothing) {
  FromHost("SuccessSeeVideo");
  Node& screen = UIMgr::Current().LoadUIRes("Card", UIType::Pop);
  Request("a", screen);
  screen.Destroy();
  FinishVideo();
  EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
}  // namespace Quarvel
