/*
 * Checks when coroutines and tweens resume, finish and stop, counted in frames of a sixtieth of a
 * second. The fixture's routines call Mark, which notes the current frame, so a test starts some,
 * runs a number of frames and compares the list of marks. Routines are started on a Probe and
 * tweens on its node, which ties both to that node's life and activity.
 */
#include "EngineTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;

class TimingTest : public EngineTest {
 public:
  // Counted from the fixture's creation, so the numbers don't depend on the tests that ran before.
  void Mark() { marks.push_back(Time::Frame() - m_firstFrame); }

  Routine Waits() {
    Mark();
    co_await Seconds(0.3f);
    Mark();
    // A wait of no length still takes one frame.
    co_await Seconds(-1);
    Mark();
    co_await Inner();
    Mark();
  }

  Routine Inner() {
    co_await node.MoveTo({4, 0, 0}, 0.5f);
    co_await RealSeconds(0.1f);
  }

  Routine Ticks(Clock clock) {
    for (;;) {
      // Never returns, so it ends only from outside.
      co_await (clock == Clock::Game ? Seconds(1) : RealSeconds(1));
      Mark();
    }
  }

  Routine StopsItself() {
    co_await NextFrame();
    // Stopping doesn't cut the routine off at once: it runs on to its next co_await, so the first
    // Mark counts and the second is never reached.
    running.Stop();
    Mark();
    co_await NextFrame();
    Mark();
  }

  static Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("snapped");
  }

  Routine AwaitsAThrow() {
    // The exception passes through to this routine, so its Mark is not reached, and the error is
    // logged once for the two of them.
    co_await Throws();
    Mark();
  }

  Node& node = Make("<node><Probe/></node>");
  Probe& owner = node.Require<Probe>();
  RoutineHandle running;
  std::vector<std::int64_t> marks;

 private:
  std::int64_t m_firstFrame = Time::Frame();
};

TEST_F(TimingTest, ASequenceLosesNoFrameBetweenItsSteps) {
  running = owner.Start(Waits());
  Frames(100);
  // 0.3 s is 18 frames and the negative wait 1; Inner takes 30 for its move and 6 for its
  // real-time wait, with no frame lost between them.
  EXPECT_THAT(marks, ElementsAre(0, 18, 19, 19 + 30 + 6));
  EXPECT_EQ(node.Position(), Vec3(4, 0, 0));
  EXPECT_FALSE(running.Running());
}

TEST_F(TimingTest, APauseHoldsGameTimeButNotRealTime) {
  owner.Start(Ticks(Clock::Game));
  owner.Start(Ticks(Clock::Real));
  node.MoveTo({1, 0, 0}, 1);
  node.ScaleTo(3, 1).RealTime();
  Time::SetScale(0);
  Frames(90);
  EXPECT_EQ(node.Position().x, 0);
  EXPECT_EQ(node.LocalScale().x, 3);
  Time::SetScale(1);
  Frames(60);
  // The real clock ticks at 60 and 120, pause or not. The game clock stands for 90 frames and then
  // needs 60 of its own, hence 150.
  EXPECT_THAT(marks, ElementsAre(60, 120, 150));
}

TEST_F(TimingTest, RoutinesEndWhenStoppedSwitchedOffOrThrowing) {
  owner.Start(Ticks(Clock::Game));
  // Switching off ends the routine for good; had it come back with the node, it would mark at
  // about frames 60 and 120.
  node.SetActive(false);
  node.SetActive(true);
  running = owner.Start(StopsItself());
  owner.Start(AwaitsAThrow());
  Frames(120);
  EXPECT_THAT(marks, ElementsAre(1));
  EXPECT_EQ(log.TakeErrors("snapped"), 1);
  EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(TimingTest, TweensEaseDelayAndLoop) {
  // The -1 shows whether the delayed tween has called its setter yet.
  float plain = 0, back = 0, delayed = -1, swinging = 0;
  TweenValue(node, 0.0f, 100.0f, 1, [&](float v) { plain = v; }).Then([&] { Mark(); });
  TweenValue(node, 0.0f, 100.0f, 1, [&](float v) { back = v; }).Eased(Ease::OutBack);
  TweenValue(node, 0.0f, 100.0f, 1, [&](float v) { delayed = v; }).Eased(Ease::Linear).Delay(0.75f);
  TweenValue(node, 0.0f, 100.0f, 0.4f, [&](float v) { swinging = v; })
      .Eased(Ease::Linear)
      .Loop(Tween::Looping::BackAndForth);
  Frames(30);
  // Half a second in: the default easing is at 75, OutBack is past its goal, the delay of 45
  // frames still runs, and the swing of 24 frames a leg is a quarter into its way back.
  EXPECT_THAT(Vec4(plain, back, delayed, swinging), Near(Vec4(75, 108.7697, -1, 75)));
  Frames(30);
  EXPECT_THAT(Vec4(plain, back, delayed, swinging), Near(Vec4(100, 100, 25, 50)));
  EXPECT_THAT(marks, ElementsAre(60));
}

TEST_F(TimingTest, APathIsWalkedAtOneSpeedAndRelativeMovesAddUp) {
  // The path is 3 + 1 units long, so at half time the node is 2 along, still on the first leg.
  node.LocalMoveAlong({{3, 0, 0}, {3, 1, 0}}, 1).Eased(Ease::Linear);
  node.LocalMoveBy({0, 0, 2}, 0.25f);
  node.RotateBy({0, 540, 0}, 1).Eased(Ease::Linear);
  Frames(30);
  EXPECT_THAT(node.Position(), Near(Vec3(2, 0, 2)));
  // Half of 540 degrees is 270: the turn goes the whole way instead of taking the shortest.
  EXPECT_THAT(node.Forward(), Near(-kRight));
  Frames(30);
  EXPECT_THAT(node.Position(), Near(Vec3(3, 1, 2)));
}

TEST_F(TimingTest, AStoppedOrOrphanedTweenDoesNotFinish) {
  node.ScaleTo(2, 0.1f).Then([&] { Mark(); }).Stop();
  Node& doomed = node.AddChild("Doomed");
  doomed.ScaleTo(2, 0.1f).Then([&] { Mark(); });
  Frames(2);
  // Two of the tween's six frames have run; the rest and its Then must go with the node.
  doomed.Destroy();
  Frames(20);
  EXPECT_TRUE(marks.empty());
  EXPECT_EQ(node.LocalScale().x, 1);
}

}  // namespace
}  // namespace Quarvel
