// The steps that other tests take for granted.
#include "host/DontDestroy.h"
#include "host/MyPlatformUtils.h"
#include "support/GameTest.h"

namespace Quarvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST_F(GameTest, TheGameHasHadTheAnswerWhenAVideoStepReturns) {
  StartInMainScene();
  const Object owner;
  std::string answers;
  const auto ask = [&] {
    MyPlatformUtils::PlayVideo(
        owner, {}, [&] { answers += "paid "; }, [&] { answers += "closed "; });
  };
  ask();
  // The answer has arrived by the time this returns, so the check needs no further frame.
  FinishVideo();
  EXPECT_EQ(answers, "paid ");
  Wait(2);
  // Only a forced video's closing has an action.
  DontDestroy::isForceVideo() = true;
  ask();
  CloseVideo();
  EXPECT_EQ(answers, "paid closed ");
}

TEST_F(GameTest, AStepThatCannotBeDoneEndsTheTestAndDescribesTheScreen) {
  UseFixtures("driver");
  StartEmpty();
  Drive().Open("ui/Cover");
  // Pressing a button that exists shows that the screen is ready, so the failure below comes from
  // the missing name alone.
  Press("okBtn");
  // The exception has to carry the name asked for, the open screens and the buttons within reach,
  // enough to understand a failed step from its message.
  EXPECT_THAT([this] { Press("noBtn"); },
              testing::ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr("noBtn"), HasSubstr("screens: Cover"), HasSubstr("buttons: okBtn"))));
}

}  // namespace
}  // namespace Quarvel
