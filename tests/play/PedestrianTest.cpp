/*
 * Lets cars and pedestrians meet and checks the patrol, the accident, the revive and the coin in
 * the street. The accident tests wait for the pedestrian to enter a car's lane, swipe the car into
 * him and collect the loss that follows. Each loss carries its own revive action, which the tests
 * call to go on from the stopped lot.
 */
#include "play/LotBuilder.h"
#include "play/PersonPatrol.h"
#include "screens/level/HomePanel.h"
#include "support/LotTest.h"

namespace Quarvel {
namespace {

class PedestrianTest : public LotTest {
 protected:
  static Node& Person() { return *TheLot().Builder().People().at(0); }

  /// Swipes the car once the pedestrian has stepped well into its lane.
  void RunOver(const Handle<Car>& car, Vec3 direction) {
    // Only z is compared, so this suits cars that drive along x. The pedestrian must be within 0.3
    // of the lane's middle, or he could be out of it before the car arrives.
    WaitUntil([&] { return std::abs(Person().Position().z - car->Position().z) < 0.3f; });
    Swipe(car, direction);
  }
};

TEST_F(PedestrianTest, WalksToAndFroAndWaitsForACarUntilItHasGone) {
  EnterLot(R"(..........
              ......AA..
              .111..AA..
              ......AA..
              ..........)");
  PersonPatrol& person = Person().Require<PersonPatrol>();
  std::vector<Vec3> route;
  for (int x = 1; x <= 8; ++x) route.push_back(CellAt(x, 2) + kUp);
  // The walk that began with the lot would otherwise go on moving him away from the new starting
  // point.
  Person().StopTweens();
  Person().SetPosition(route.front());
  person.BeginPatrol(route);
  Wait(10);
  const float waitsAt = Person().Position().x;
  // The car's side lies 0.8 from its middle. He must stop between 0.25 and 1.5 short of it,
  // neither touching the car nor waiting far off.
  EXPECT_THAT(CarAt(6, 2)->Position().x - 0.8f - waitsAt, testing::AllOf(testing::Gt(0.25f), testing::Lt(1.5f)));
  Wait(3);
  EXPECT_EQ(Person().Position().x, waitsAt);

  Swipe(CarAt(6, 2), kUpwards);
  WaitUntil([&] { return Person().Position().x > route.back().x - 0.05f; });
  // Eight waypoints make seven stretches of 0.6 seconds each, 4.2 seconds in all for the way back.
  EXPECT_NEAR(WaitUntil([&] { return Person().Position().x < route.front().x + 0.05f; }), 7 * 0.6, 0.1);
  EXPECT_LT(Person().Forward().x, -0.99f);
  EXPECT_TRUE(losses.empty());

  person.BeginPatrol({route.front()});
  Wait(3);
  EXPECT_NEAR(Person().Position().x, route.front().x, 0.1f) << "with one waypoint";
}

// Counted from the bottom, A is at (1, 2), B at (11, 2) and C at (1, 6). The pedestrian's path in
// column 5 crosses the lane between A and B but does not reach C's rows.
constexpr std::string_view kCrossing = R"(................
                                          .CCC............
                                          .CCC............
                                          ................
                                          .....1..........
                                          |AAA.1.....BBB..
                                          |AAA.1.....BBB..
                                          .....1..........
                                          ................)";

TEST_F(PedestrianTest, AHitStopsTheLotAndTheRevivePutsEverythingBack) {
  EnterLot(kCrossing, {.time = 60, .walk = 2});
  const Handle<Car> car = CarAt(1, 2), onTheRoad = CarAt(1, 6);
  const Vec3 parked = car->Position();
  // The other car is sent off shortly before the hit, so that it is still driving when the lot
  // stops.
  WaitUntil([&] { return std::abs(Person().Position().z - parked.z) < 0.7f; });
  Swipe(onTheRoad, kRightwards);
  RunOver(car, kRightwards);
  WaitUntil([&] { return car->Crashed(); });
  EXPECT_TRUE(HasText("撞到行人"));
  EXPECT_FALSE(CanPress("RefreshBtn"));
  const Vec3 stopped = onTheRoad->Position();

  Wait(1);
  EXPECT_EQ(TimesPlayed("fx_ThrustPerson"), 1);
  // Only the body is thrown into the air, which is why it is checked apart from the car's own
  // node.
  EXPECT_GT(car->RealCar().Position().y, 1.9f);
  // One second has already passed, so the dialog opens about two seconds after the hit.
  EXPECT_NEAR(WaitUntil([&] { return !losses.empty(); }), 1, 0.1);
  Wait(1);
  ASSERT_EQ(losses.size(), 1) << "the spent steps open no second dialog";
  EXPECT_EQ(losses[0].type, FailType::KillMan);
  EXPECT_EQ(losses[0].target.Get(), &Person());
  EXPECT_EQ(onTheRoad->Position(), stopped);

  losses[0].revive();
  Wait(0.2);
  EXPECT_EQ(car->RealCar().Position(), parked);
  EXPECT_NEAR(car->RealCar().Up().y, 1, 1e-6f);
  EXPECT_TRUE(HasText("步数:3"));
  EXPECT_TRUE(CanPress("RefreshBtn"));
  // The car that was frozen on the road drives on by itself after the revive, without another
  // swipe.
  WaitUntil([&] { return !onTheRoad; });

  RunOver(car, kRightwards);
  WaitUntil([&] { return losses.size() == 2; });
}

TEST_F(PedestrianTest, ARevivedCarWhosePlaceIsTakenDrivesOut) {
  EnterLot(kCrossing);
  const Handle<Car> car = CarAt(1, 2), other = CarAt(11, 2);
  const Vec3 parked = car->Position();
  RunOver(car, kRightwards);
  WaitUntil([&] { return !losses.empty(); });
  // The other car now overlaps the spot that the revived car would return to.
  other->GetNode().SetPosition(parked + kRightwards);
  losses[0].revive();
  WaitUntil([&] { return !car; });
  EXPECT_EQ(TheLot().CarsLeft(), 2);
  EXPECT_EQ(TheLot().GetAllInParkCar(), 2);
}

TEST_F(PedestrianTest, TimeThatRunsOutDuringTheSomersaultWaitsItsTurn) {
  EnterLot(kCrossing, {.time = 1, .walk = 9});
  RunOver(CarAt(1, 2), kRightwards);
  // The clock had a single second, so by now it has run out, but only the accident may have been
  // reported.
  Wait(4);
  ASSERT_EQ(losses.size(), 1);
  EXPECT_EQ(losses[0].type, FailType::KillMan);
  // A copy is called, because a loss added during the call may make the vector reallocate and
  // destroy the action that is running.
  Action{losses[0].revive}();
  WaitUntil([&] { return losses.size() == 2; }, 1);
  EXPECT_EQ(losses[1].type, FailType::NoTime);
}

TEST_F(PedestrianTest, TheStreetCoinCanBeTappedOnlyWhileItShows) {
  EnterLot(kCrossing);
  int taps = 0;
  const Object listener;
  // The lot's own listener is taken off, so a tap does nothing but raise the counter.
  TheLot().streetCoinTapped.Disconnect(TheLot());
  TheLot().streetCoinTapped.Connect(listener, [&] { ++taps; });
  const Node& coin = NodeAt("nowJumpCoin/金币");
  // Returns the taps since the last call and resets the counter, so the waits add up while the
  // taps do not.
  const auto tapAfter = [&](double seconds) {
    Wait(seconds);
    Drive().Tap(PointOf(coin.Position()));
    return std::exchange(taps, 0);
  };
  EXPECT_EQ(tapAfter(27), 0);
  EXPECT_EQ(tapAfter(2), 1);

  EventMgr::Instance().Excute(EventType::HideHumanCoin);
  EventMgr::Instance().Excute(EventType::RefreshHumanCoin);
  EXPECT_EQ(tapAfter(20), 0);
  // A second refresh must not restart the wait. At 20 + 9 = 29 seconds after the first one the
  // coin is still hidden, and at 30.5 it shows; a restarted wait would have reached only 10.5.
  EventMgr::Instance().Excute(EventType::RefreshHumanCoin);
  EXPECT_EQ(tapAfter(9), 0);
  EXPECT_EQ(tapAfter(1.5), 1);
}

}  // namespace
}  // namespace Quarvel
