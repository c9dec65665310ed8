/*
 * Plays gestures on the city's camera in the driver's pixels, then reads the answer from the
 * camera's focus and distance or from where building 1 lies on the screen. Each test begins with
 * StartAt(1), and whether BuildUpPanel opens tells a tap on a building from a drag. The last test
 * switches MyController off and lets a ControlCamera move the same eye node instead.
 */
#include "CityTest.h"
#include "city/ControlCamera.h"

namespace Quarvel {
namespace {

class CameraTest : public CityTest {
 protected:
  static Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }
  // The nodes lb and rt mark opposite corners on the ground. Taking min and max gives a proper
  // rectangle whichever way round they stand; its y is the world's z.
  static Rect RangeBox() {
    const Vec2 lb = OnGround(NodeAt("lb").Position());
    const Vec2 rt = OnGround(NodeAt("rt").Position());
    return {glm::min(lb, rt), glm::max(lb, rt)};
  }
};

TEST_F(CameraTest, PinchAndWheelZoomWithinTheLimits) {
  StartAt(1);
  Drive().Pinch(kMiddle, 200, 300);
  EXPECT_NEAR(Eye().FocusDistance(), 31, 0.01);
  Drive().Pinch(kMiddle, 100, 600);
  EXPECT_EQ(Eye().FocusDistance(), 25);
  Drive().Pinch(kMiddle, 700, 20);
  EXPECT_EQ(Eye().FocusDistance(), 60);
  EXPECT_NEAR(glm::distance(Eye().GetNode().Position(), Eye().Focus()), 60, 0.01);

  // Twelve half notches make 6, and 6 * 3.6 = 21.6 brings 60 down to 38.4. That lies well between
  // the limits of 25 and 60, so no limit can hide a lost notch.
  for (int frame = 0; frame < 12; ++frame) {
    Input::Wheel(kMiddle, 0.5f);
    Drive().Frames(1);
  }
  Wait(1);
  EXPECT_NEAR(Eye().FocusDistance(), 60 - 6 * 3.6, 0.01) << "a wheel that keeps turning loses no notch";
  EXPECT_FALSE(Shows("BuildUpPanel"));
}

TEST_F(CameraTest, PanningFollowsTheFingerAndStopsAtTheRange) {
  StartAt(1);
  const Vec2 before = PointOf(1);
  Drive().Drag(kMiddle, kMiddle + Vec2{-80, 120});
  EXPECT_LT(PointOf(1).x, before.x - 20);
  EXPECT_GT(PointOf(1).y, before.y + 20);

  const Vec3 focus = Eye().Focus();
  // The range is stretched about the focus: at distance 60 its corner lies 2.4 times as far off as
  // that of the box, and 60 / 25 = 2.4. After the pinch to 25 below, the box itself is the limit.
  const Vec2 reach = Eye().GetCurRange(60).max - OnGround(focus);
  EXPECT_LT(glm::distance(reach, (RangeBox().max - OnGround(focus)) * 2.4f), 0.01f);

  Drive().Pinch(kMiddle, 100, 600);
  for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
    for (int drags = 0; drags < 80; ++drags) Drive().Drag(kMiddle, kMiddle + way * 300.0f);
    // Inside the box grown by 0.01 but outside the box shrunk by 0.01, so the focus rests on the
    // edge itself.
    EXPECT_TRUE(RangeBox().Grown(0.01f).Contains(OnGround(Eye().Focus())));
    EXPECT_FALSE(RangeBox().Grown(-0.01f).Contains(OnGround(Eye().Focus())));
  }
}

// The tap that closes a dialog swallows the second tap of its gesture, but not a pan begun at once from the same place.
TEST_F(CameraTest, APanBegunAsTheDialogClosesMovesTheCity) {
  StartAt(1);
  OpenDialog(1);
  const Vec2 close = Driver::FindButton("BuildUpPanel/closeBtn").value().rect.Center();
  Drive().Tap(close);
  ASSERT_FALSE(Shows("BuildUpPanel"));
  AwaitCamera();
  const Vec2 before = PointOf(1);
  Drive().Drag(close, close + Vec2{-80, 120});
  EXPECT_LT(PointOf(1).x, before.x - 20);
  EXPECT_GT(PointOf(1).y, before.y + 20);
}

TEST_F(CameraTest, OnlyAShortTapOnTheCityItselfPicksABuilding) {
  StartAt(1);
  // 9.2 pixels are already a drag, while the 8.8 at the end of the test still count as a tap.
  Drive().Drag(PointOf(1), PointOf(1) + Vec2{9.2f, 0});
  Wait(1);
  EXPECT_FALSE(Shows("BuildUpPanel"));

  // The cover must keep both the tap and the drag from the city. It has to go before the last
  // drag, which would otherwise end on it too.
  Node& cover = UIMgr::Current().LoadUIRes("HideMask", UIType::Pop);
  cover.Stretch();
  const Vec3 focus = Eye().Focus();
  Drive().Tap(PointOf(1));
  Drive().Drag(kMiddle, kMiddle + Vec2{100, 100});
  Wait(1);
  EXPECT_FALSE(Shows("BuildUpPanel"));
  EXPECT_EQ(Eye().Focus(), focus);
  cover.Destroy();

  Drive().Drag(PointOf(1), PointOf(1) + Vec2{8.8f, 0});
  WaitForScreen("BuildUpPanel");
}

TEST_F(CameraTest, AGlideTakesItsTimeAndIgnoresTouches) {
  StartAt(1);
  for (const auto& [distance, seconds] : {std::pair{10.0f, 0.5}, std::pair{100.0f, 1.5}}) {
    const Vec3 goal = Eye().Focus() + kForward * distance;
    const double began = Time::Now();
    // The 3 units of height are dropped: the focus must arrive at `goal`, on its old level. The
    // pinch comes during the glide, so the distance stays at 40.
    Eye().MoveTo(goal + kUp * 3.0f);
    Drive().Pinch(kMiddle, 100, 300);
    AwaitCamera();
    EXPECT_NEAR(Time::Now() - began, seconds, 0.04);
    EXPECT_LT(glm::distance(Eye().Focus(), goal), 0.01f);
    EXPECT_EQ(Eye().FocusDistance(), 40);
  }
  EXPECT_THAT([] { Eye().UpdateRange(5); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq("还未实现的城市. cityId:5")));
}

TEST_F(CameraTest, TheSpareCameraGlidesPansZoomsAndTaps) {
  StartAt(1);
  Eye().SetEnabled(false);
  const Node& eye = Eye().GetNode();
  Node& surface = UIMgr::Current().Layer(UIType::Deep).AddChild("Surface");
  surface.Stretch();
  // Stretched over the screen and blocking the pointer, the surface is what the drags and taps
  // below land on.
  surface.Add<Graphic>().blocksPointer = true;
  auto& camera = surface.Add<ControlCamera>();

  const Vec3 start = eye.Position();
  Drive().Drag({100, 1100}, {200, 1100});
  EXPECT_EQ(eye.Position(), start) << "not before its first glide";
  camera.MoveTo(Slot(1).GetNode().Position());
  Wait(2);
  EXPECT_LT(glm::distance(eye.Position(), Slot(1).GetNode().Position() + Vec3{13.6f, 20, -14.4f}), 0.01f);

  const float height = eye.Position().y;
  for (int turns = 0; turns < 8; ++turns) Drive().Wheel(kMiddle, 1);
  EXPECT_NEAR(eye.Position().y, height + 5, 0.01);
  Drive().Tap(PointOf(1));
  WaitForScreen("BuildUpPanel");
  Press("closeBtn");

  for (int drags = 0; drags < 30; ++drags) Drive().Drag({100, 1100}, {600, 1100});
  EXPECT_THAT(eye.Position().x, testing::AllOf(testing::Gt(-15), testing::Lt(-12)));
}

}  // namespace
}  // namespace Quarvel
