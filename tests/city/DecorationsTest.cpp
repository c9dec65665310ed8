/*
 * Places single decorations in an empty scene, or in the main scene for the racing cars, and
 * samples their movement at fixed times. Put() writes a small node asset round the component's
 * markup and instantiates it, so that a test sets the component's attributes in plain text.
 */
#include "support/GameTest.h"

namespace Quarvel {
namespace {

class DecorationsTest : public GameTest {
 protected:
  static constexpr Vec3 kHome{10, 2, 30};

  Node& Put(std::string_view component, std::string_view inside = {}) {
    // The counter gives each asset an address of its own: decoration0, decoration1 and so on.
    // Put("SeaWave") writes a node at kHome with <SeaWave/> in it.
    const std::string address = fmt::format("decoration{}", m_placed++);
    WriteAsset(address + ".xml", fmt::format(R"(<node at="10 2 30"><{}/>{}</node>)", component, inside));
    return Instantiate(address, World::Instance().Scene());
  }

 private:
  int m_placed = 0;
};

TEST_F(DecorationsTest, EachPassesItsPosesInTimeAndComesBack) {
  struct Pose {
    double seconds;
    Vec3 moved;
    Vec3 angles;
  };
  const std::vector<std::pair<std::string, std::vector<Pose>>> cases{
      {R"(Balloon time="1")", {{1, {}, {-10, 0, 0}}, {3, {}, {0, 0, 7}}, {7, {}, {0, 0, -7}}, {9, {}, {-10, 0, 0}}}},
      {R"(BoatMove laterTime="1")",
       {{1, {}, {}}, {7, {0.5, 0, -0.6}, {0, 5, 0}}, {12, {-0.3, 0, -0.25}, {0, 5, 0}}, {18, {}, {}}}},
      {R"(CakeJump time="60" speed="0.05")", {{0.9, {}, {}}, {2, {0, 3, 0}, {}}, {5, {}, {}}, {6.52, {0, 3, 0}, {}}}},
      {"SeaWave", {{4.5, {4, 0, 0}, {}}, {9, {}, {}}, {13.5, {4, 0, 0}, {}}}},
      {"CloudControl", {{6, {0, 1.5, 0}, {}}, {12, {}, {}}}},
      {R"(Wave speed="0.05")", {{10, {}, {0, 0, -30}}, {120, {}, {}}}},
  };
  StartEmpty();
  for (const auto& [component, poses] : cases) {
    const Node& node = Put(component);
    double now = 0;
    for (const Pose& pose : poses) {
      // Pose times count from the placing of the node, so just the difference is waited: for the
      // balloon 1, 2, 4 and 2 seconds. `now` then holds the new time for the messages.
      Wait(pose.seconds - std::exchange(now, pose.seconds));
      EXPECT_LT(glm::distance(node.Position(), kHome + pose.moved), 0.16f) << component << " at " << now;
      EXPECT_LT(glm::distance(node.LocalEuler(), pose.angles), 0.2f) << component << " at " << now;
    }
  }

  const Node& head = Put("FlowerMove", R"(<node name="对象001" rot="0 0 5"/>)").Child(0);
  // The swing starts from the angle the node came with: 5 degrees, 9 more after 2 seconds, and
  // back after 4.
  for (const float angle : {14.0f, 5.0f, 14.0f}) {
    Wait(2);
    EXPECT_NEAR(head.LocalEuler().z, angle, 0.1);
  }
}

TEST_F(DecorationsTest, RacingCarsCrossTheLineRestAndRaceAgain) {
  StartInMainScene();
  const Node& track = Put("RacingCar");
  WaitUntil([&] { return track.ChildCount() == 2; });
  const auto x = [&] { return track.Child(1).LocalPosition().x; };
  WaitUntil([&] { return x() < -9; }, 1.1);
  // The car runs towards smaller x and is put back beyond 50 almost at once. There it rests 2.5
  // seconds before it sets off again.
  WaitUntil([&] { return x() > 50; }, 0.1);
  EXPECT_NEAR(WaitUntil([&] { return x() < 50; }), 2.5, 0.05);
}

}  // namespace
}  // namespace Quarvel
