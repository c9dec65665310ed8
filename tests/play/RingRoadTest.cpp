/*
 * Sends cars out of the lot and follows them round the road to the gate, checking their path, the
 * right of way, queues, bumps and the gate's movement. Follow looks at a driving car again and
 * again until its handle is empty, so a jump, a snap or a step off the tarmac fails at the moment
 * it happens. The other tests stop a car or place it by hand to create a situation that swipes
 * alone would seldom give.
 */
#include "Roads.h"
#include "engine/render/Particles.h"
#include "play/Scenery.h"
#include "play/TurnCar.h"
#include "screens/level/HomePanel.h"
#include "screens/level/LevelMgr.h"
#include "support/LotTest.h"

namespace Quarvel {
namespace {

using Side = CarMoveRoadSign;

class RingRoadTest : public LotTest {
 protected:
  /// Follows a car until it is counted off, and returns the sides that it drove along.
  std::vector<Side> Follow(const Handle<Car>& car) {
    std::vector<Side> sides;
    Vec3 seen = car->RealCar().DrawPosition();
    Vec3 facing = car->RealCar().Right();
    Vec3 last = car->Position();
    WaitUntil([&] {
      if (!car) return true;
      // A side is noted only when it changes, so the result lists the sides in driving order
      // without repeats.
      if (car->roadSign != Side::None && (sides.empty() || sides.back() != car->roadSign)) {
        sides.push_back(car->roadSign);
      }
      // Kept for the checks after the loop, when the car can no longer be asked.
      last = car->Position();
      const Node& body = car->RealCar();
      EXPECT_TRUE(OnTarmac(last, 1.4f) && OnTarmac(body.Position(), 0.6f)) << last.x << ", " << last.z;
      // The exchange returns the previous position, while the second argument is a reference that
      // is read only after the update. So the old place is compared with the new one.
      EXPECT_LT(glm::distance(std::exchange(seen, body.DrawPosition()), seen), 0.6f) << "the body jumps";
      EXPECT_GT(glm::dot(std::exchange(facing, body.Right()), facing), std::cos(glm::radians(25.0f))) << "it snaps";
      // Stopping at the first failure keeps one bad turn from being reported again on every later
      // look.
      return HasFailure();
    });
    EXPECT_GT(last.z, TheLot().GetScenery().GetOutValue().w - 1) << "it did not leave by the gate";
    // The body's right axis has to point to -z as the car leaves towards +z; a car that reverses
    // out would show the opposite sign.
    EXPECT_LT(facing.z, -0.999f) << "it did not leave head first";
    return sides;
  }
};

TEST_F(RingRoadTest, EverySizeLeavesByEverySideAndBesideEveryCorner) {
  // Cars go round clockwise and leave from the left side, so the way out depends on the side they
  // reach first. Upwards takes all four sides, leftwards only the last.
  const struct {
    Vec3 direction;
    std::vector<Side> sides;
  } kWays[] = {{kUpwards, {Side::Top, Side::Right, Side::Down, Side::Left}},
               {kRightwards, {Side::Right, Side::Down, Side::Left}},
               {kDownwards, {Side::Down, Side::Left}},
               {kLeftwards, {Side::Left}}};
  constexpr int kSide = 12;
  for (const int length : {3, 4, 5}) {
    for (const auto& [direction, sides] : kWays) {
      SCOPED_TRACE(fmt::format("length {}, towards {} {}", length, direction.x, direction.z));
      // Two lanes along the borders, and one in the middle.
      std::string picture;
      for (int z = kSide - 1; z >= 0; --z) {
        for (int x = 0; x < kSide; ++x) {
          const auto [along, across] = direction.x != 0 ? std::pair{x, z} : std::pair{z, x};
          // Lanes 1 and 2, 5 and 6, and 9 and 10 are filled, which makes three cars two cells
          // wide. They share a letter but have empty lanes between them. Each starts at cell 3 and
          // is as long as the case says.
          picture += along >= 3 && along < 3 + length && (across % 4 == 1 || across % 4 == 2) ? 'A' : '.';
        }
        picture += '\n';
      }
      EnterLot(picture);
      for (int id = 0; id < 3; ++id) {
        Swipe(TheLot().FindCar(id), direction);
        // Each car is followed to its end before the next is swiped, so none has to give way to
        // another.
        EXPECT_EQ(Follow(TheLot().FindCar(id)), sides);
        EXPECT_EQ(TheLot().CarsLeft(), 2 - id);
      }
      // Ends the test at the first bad combination instead of playing on through all twelve.
      ASSERT_FALSE(HasFailure());
      EXPECT_EQ(DataMgr::Instance->GetLevel(), kDrawnLevel + 1);
    }
  }
}

TEST_F(RingRoadTest, TheExitLaneRuleKeepsEightFromComingCarsAndFourFromOthers) {
  EnterLot(R"(.........
              .AAA.BBB.
              .AAA.BBB.
              .........)");
  const Handle<Car> leaving = CarAt(1, 1);
  const Handle<Car> other = CarAt(5, 1);
  // On Right, a car still coming blocks up to and including 8, and one already past up to 4; 8.01
  // and 4.01 are clear. A car on the side before blocks within 8 as well, while one on the side
  // after does not, even at a distance of 1. Height does not count: 9 above on Top still blocks.
  const struct {
    Side onto, otherOn;
    Vec3 offset;
    bool clear;
  } kCases[] = {{Side::Top, Side::Top, {-4, 0, 0}, false},     {Side::Top, Side::Top, {-4.01f, 0, 0}, true},
                {Side::Top, Side::Top, {0, 9, 0}, false},      {Side::Top, Side::Left, {1, 0, 0}, true},
                {Side::Right, Side::Right, {0, 0, 8}, false},  {Side::Right, Side::Right, {0, 0, 8.01f}, true},
                {Side::Right, Side::Right, {0, 0, -4}, false}, {Side::Right, Side::Right, {0, 0, -4.01f}, true},
                {Side::Right, Side::Top, {0, 0, -7}, false},   {Side::Right, Side::Down, {0, 0, -1}, true},
                {Side::Down, Side::Down, {6, 0, 0}, false},    {Side::Down, Side::Down, {-6, 0, 0}, true},
                {Side::Down, Side::Right, {-8, 0, 0}, false},  {Side::Left, Side::Left, {0, 0, -6}, false},
                {Side::Left, Side::Left, {0, 0, 6}, true},     {Side::Left, Side::Down, {0, 0, 7}, false},
                {Side::Left, Side::Down, {8.01f, 0, 0}, true}};
  for (const auto& [onto, otherOn, offset, clear] : kCases) {
    other->GetNode().SetPosition(leaving->Position() + offset);
    // The rule goes by the side a car is entered under, not by where it stands. The entry is
    // removed after each case so that it cannot block the next.
    TheLot().AddQuarvelDic(otherOn, *other);
    EXPECT_EQ(TheLot().CheckCanOut(onto, *leaving), clear)
        << static_cast<int>(onto) << " with " << static_cast<int>(otherOn) << " at " << offset.x << ", " << offset.z;
    TheLot().RemoveQuarvelDic(otherOn, *other);
  }
}

TEST_F(RingRoadTest, CarsQueueBehindOneThatWaitsForTheRoadAndTheLastStepStillWins) {
  EnterLot(R"(..............
              .AAA.BBBB.CCC.
              .AAA.BBBB.CCC.
              ..............
              .DDD..........
              .DDD..........
              ..............)",
           {.time = 60, .walk = 4});
  const Handle<Car> first = CarAt(1, 4), second = CarAt(5, 4), third = CarAt(10, 4), blocker = CarAt(1, 1);
  Swipe(blocker, kLeftwards);
  WaitUntil([&] { return blocker->turnSets.contains(TurnType::Out); });
  // Halted while turning onto the road, the blocker keeps the left side occupied for the cars
  // behind it.
  blocker->SetMove(false);

  // The order matters: the first car stops at the road, and each later one has to find the car
  // ahead already standing.
  for (const Handle<Car>& car : {first, second, third}) {
    Swipe(car, kLeftwards);
    Wait(0.8);
    EXPECT_TRUE(car->crowed && !car->isMove);
  }
  EXPECT_EQ(first->parkState, CarParkState::OutPark);
  // Only the first car waits for the road itself; the two behind it are held up by the car in
  // front.
  EXPECT_EQ(TheLot().GetWaitNums(), 1);
  EXPECT_EQ(TimesPlayed("fx_TrafficJam"), 1);
  EXPECT_NEAR(second->Position().x - first->Position().x, 3.4f, 1e-3f);
  EXPECT_FALSE(second->isInline);
  EXPECT_TRUE(HasText("步数:0"));
  // No steps are left and nothing moves, yet these two seconds must not bring a loss, because cars
  // that are already on their way can still win.
  Wait(2);

  blocker->SetMove(true);
  WaitUntil([] { return TheLot().CarsLeft() == 0; });
  EXPECT_TRUE(losses.empty());
  EXPECT_EQ(TheLot().GetWaitNums(), 0);
  EXPECT_EQ(HomePanel::Instance->nowWalk, 0);
}

TEST_F(RingRoadTest, ABumpSendsACarThatTouchesTheEdgeStraightOntoTheRoad) {
  // A backs in tail first, C drives in head first; each bounces off B.
  constexpr std::string_view kLot = R"(..........
                                       ....BB....
                                       AAA.BB.CCC
                                       AAA.BB.CCC
                                       ..........)";
  for (const auto& [x, direction, side] : {std::tuple{0, kRightwards, Side::Left}, {9, kLeftwards, Side::Right}}) {
    EnterLot(kLot);
    const Handle<Car> car = CarAt(x, 1);
    // Touching the edge's box takes no more than this.
    car->GetNode().SetPosition(car->Position() - direction * 0.1f);
    // Gives the contact with the edge time to register before the car drives off.
    Wait(0.1);
    Swipe(car, direction);
    WaitUntil([&] { return car->noTurn; });
    EXPECT_EQ(TheLot().GetAllInParkCar(), 2);
    // Only the first side is compared, since the car that comes out on the right still has to go
    // round by the bottom and the left.
    EXPECT_EQ(Follow(car).front(), side);
    EXPECT_EQ(TheLot().CarsLeft(), 2);
  }
}

TEST_F(RingRoadTest, ACarThatStandsOnTheEdgeLeavesLikeAnyOther) {
  EnterLot(R"(......
              AAA...
              AAA...
              ......)");
  const Handle<Car> car = CarAt(0, 1);
  car->GetNode().SetPosition(car->Position() + kLeftwards * 0.2f);
  Wait(0.5);
  // Lying over the edge for half a second must not make a car that has not been swiped count as
  // out.
  EXPECT_EQ(car->parkState, CarParkState::InPark);
  Swipe(car, kLeftwards);
  EXPECT_EQ(Follow(car), std::vector{Side::Left});
}

TEST_F(RingRoadTest, ASlowTurnTakesThreeFrames) {
  StartEmpty();
  Node& node = World::Instance().Scene().AddChild("Turning");
  node.Add<Component>().Start(TurnCar::RotateSlerp(node, 60));
  // Each value is checked before its frame passes, so the first 20 degrees are already turned on
  // starting. The second 60 shows that the turn ends there and does not overshoot.
  for (const float degrees : {20, 40, 60, 60}) {
    EXPECT_NEAR(node.LocalEuler().y, degrees, 1e-3f);
    Drive().Frames(1);
  }
}

TEST_F(RingRoadTest, EveryThemesGateOpensForACarAndClosesBehindIt) {
  DrawLevel(R"(.....
               .AAA.
               .AAA.
               .....)");
  for (int theme = 0; theme < std::ssize(DataMgr::levelTerrain); ++theme) {
    const std::string word(DataMgr::levelTerrain[theme]);
    SCOPED_TRACE(word);
    EnterLevel(kDrawnLevel);
    LevelMgr::Instance->RefreshNowSceneSkin(word);
    Wait(0.5);
    EXPECT_EQ(TheLot().GetScenery().Center().ChildCount(), word == "Ice" || word == "NewYear2024" ? 1 : 0) << "snow";
    Node& gate = NodeAt(word + "LeftControlPole");
    // Themes build their gates differently: the moving part is the pole if there is one, else the
    // iron gate, else the whole node.
    const Node* arm = gate.Find("杆子") ? gate.Find("杆子") : gate.Find("铁门") ? gate.Find("铁门") : &gate;
    // The resting matrix is captured here, before the car moves. Following a point off the arm's
    // origin reveals a rotation as well as a shift.
    const auto moved = [arm, rest = arm->WorldMatrix()] {
      return glm::distance(arm->ToWorld(kRight), Vec3{rest * Vec4{kRight, 1}});
    };

    const Handle<Car> car = CarAt(1, 1);
    Swipe(car, kLeftwards);
    WaitUntil([&] { return car->Position().z > gate.Position().z; });
    // The Racing gate has no movement to show, so for that theme the same measure has to stay
    // small.
    EXPECT_EQ(moved() > 0.8f, word != "Racing") << moved();
    EXPECT_THAT(View::Screens(), testing::Contains(testing::StartsWith("ExpressWin")));
    Wait(0.5);
    EXPECT_TRUE(gate.At("PackColor3D").Child(0).Require<Particles>().Playing());
    Wait(1);
    EXPECT_EQ(moved() > 0.8f, word != "Racing");
    Wait(3);
    // By now 0.5 + 1 + 3 = 4.5 seconds have passed since the car went through, and the arm must be
    // back close to its rest.
    EXPECT_LT(moved(), 0.15f);
  }
}

}  // namespace
}  // namespace Quarvel
