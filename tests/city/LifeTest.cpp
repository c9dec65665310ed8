// Walkers, figures, traffic, birds and clouds.
#include "CityTest.h"
#include "city/life/BirdControl.h"
#include "city/life/BuildCarRun.h"
#include "city/life/BuildTrimPatrol.h"
#include "city/signs/CityFollower.h"

namespace Quarvel {
namespace {

// Each pair holds the corners of a path and the points it is filled up to. A leg of 2.5 gives 1, 2
// and then the corner itself at 2.5; a leg shorter than one unit adds just its end, and a corner
// given twice appears once.
TEST(PathTest, CornersAreFilledUpWithUnitSteps) {
  const std::vector<std::pair<CityPath, CityPath>> cases{
      {{{30.5, 0, 2.5}, {30.5, 0, 2}}, {{30.5, 0, 2.5}, {30.5, 0, 2}}},
      {{{0, 0, 0}, {2.5, 0, 0}, {2.5, 0, -2}},
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2.5, 0, 0}, {2.5, 0, -1}, {2.5, 0, -2}}},
      {{{2, 0, 1}, {2, 0, 1}, {0, 0, 1}, {1, 0, 1}}, {{2, 0, 1}, {1, 0, 1}, {0, 0, 1}, {1, 0, 1}}},
      // A slanting segment is followed along x alone, at the height of its start.
      {{{0, 1, 0}, {2, 5, 7}}, {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
  };
  for (const auto& [corners, steps] : cases) EXPECT_EQ(BuildMgr::AutoFillPos({corners}).at(0), steps);

  // The first two calls take the same points in either order and give 1 and 2, so x decides
  // although z differs too. With equal x, going from z 5 to 0 gives 3, and equal points give 4.
  EXPECT_EQ(BuildMgr::GetAddType({1, 0, 0}, {0, 0, 5}), 1);
  EXPECT_EQ(BuildMgr::GetAddType({0, 0, 5}, {1, 0, 0}), 2);
  EXPECT_EQ(BuildMgr::GetAddType({0, 0, 5}, {0, 0, 0}), 3);
  EXPECT_EQ(BuildMgr::GetAddType({0, 0, 0}, {0, 0, 0}), 4);
}

class LifeTest : public CityTest {
 protected:
  static Node& Put(std::string_view address) { return Instantiate(address, BuildApp::instance->place()); }
};

TEST_F(LifeTest, AWalkerTurnsAtBothEndsOfItsPath) {
  StartAt(1);
  Node& person = BuildApp::instance->place().AddChild("Walker");
  person.Add<BuildTrimPatrol>().BeginPatrol({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  // The walker is still at its start after this pause. From then on each unit takes 0.6 seconds:
  // half way it must face its goal, and at the end it must stand there. The order of points runs
  // to the far end, back to the start and out again.
  Wait(0.6);
  for (const Vec3 point : {Vec3{1, 0, 0}, Vec3{1, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 0, 0}, Vec3{1, 0, 0}}) {
    const Vec3 from = person.Position();
    Wait(0.3);
    EXPECT_GT(glm::dot(person.Forward(), Normalized(point - from)), 0.99f);
    Wait(0.3);
    EXPECT_LT(glm::distance(person.Position(), point), 0.05f);
  }
}

TEST_F(LifeTest, ARoadCarTakesEveryCornerAndIsGoneAtTheEnd) {
  StartAt(1);
  const CityPath& route = CityRoutes::Of(4).routines[0].routine;
  // A handle, because the car is destroyed at the end of its route and the last wait looks for
  // just that.
  const Handle<Node> car = Put("city/traffic/Car0");
  car->SetPosition(route.front());
  car->Add<BuildCarRun>().MoveQueue({route.begin(), route.end()});
  // Leaves out the last corner, where the car vanishes. At the others the position must match
  // exactly, so the car may not cut or overshoot a corner.
  for (std::size_t i = 1; i + 1 < route.size(); ++i) {
    const double seconds = WaitUntil([&] { return car->Position() == route[i]; });
    EXPECT_NEAR(seconds, glm::distance(route[i - 1], route[i]) / BuildCarRun::realSpeed, 0.15) << i;
  }
  WaitUntil([&] { return !car; });
}

TEST_F(LifeTest, CarsBirdsAndBubblesComeAndGoWithoutPilingUp) {
  StartAt(1);
  WaitUntil([] { return All<BirdControl>().size() == 1; }, 0.1);
  EXPECT_THAT(WaitUntil([] { return !All<BuildCarRun>().empty(); }), testing::AllOf(testing::Gt(7), testing::Lt(17.1)));

  const Handle<BirdControl> bird = All<BirdControl>().front();
  const Handle<BuildCarRun> car = All<BuildCarRun>().front();
  Put("city/figures/Dog");
  Handle<Node> bubble;
  WaitUntil(
      [&] {
        for (const CityFollower* follower : All<CityFollower>()) {
          // The bubble is known by its node's name, which begins with that of the figure it
          // follows.
          if (follower->GetNode().name.starts_with("Dog")) bubble = follower->GetNode();
        }
        return static_cast<bool>(bubble);
      },
      70);
  // 100 / 60 is about 1.67 seconds, counted from the frame in which the bubble was found.
  EXPECT_NEAR(WaitUntil([&] { return !bubble; }), 100.0 / 60, 0.05);

  Wait(120);
  EXPECT_FALSE(bird || car);
  // The first bird and car are gone by now, so the lower bounds prove that new ones keep coming
  // and the upper ones that old ones leave.
  EXPECT_THAT(All<BuildCarRun>().size(), testing::AllOf(testing::Ge(6), testing::Le(18)));
  EXPECT_THAT(All<BirdControl>().size(), testing::AllOf(testing::Ge(1), testing::Le(3)));
}

TEST_F(LifeTest, CloudsRiseAndSinkAgainAfterAChangeOfCity) {
  StartAt(57);
  Press("changeBtn");
  Press("btnScene1");
  WaitUntil([] { return TextAt("buildDes") == "上海"; });
  // Looked up after the new city is on show, since the change replaces what belonged to the last
  // one.
  const Node& cloud = NodeAt("AllCloud").Child(0);
  const float resting = cloud.Position().y;
  // CloudControl lifts by 1.5 units in 6 seconds and needs as long to sink, so 1.3 is close to the
  // top and 0.2 close to rest.
  WaitUntil([&] { return cloud.Position().y > resting + 1.3f; }, 11);
  WaitUntil([&] { return cloud.Position().y < resting + 0.2f; }, 7);
}

}  // namespace
}  // namespace Quarvel
