/*
 * Drives cars into walls, obstacles and each other and checks where they come to rest, first in
 * small lots drawn as text and then by random swipes in real levels. In a drawing a letter marks a
 * car's cells; columns count from the left and rows from the bottom, as CarAt takes them. A test
 * swipes, runs frames until the lot is at rest and then compares positions, sounds and counted
 * moves. SwipeTest needs no lot and checks only how a drag's direction is read.
 */
#include "Roads.h"
#include "play/Swipe.h"
#include "screens/level/HomePanel.h"
#include "screens/level/LevelMgr.h"
#include "support/LotTest.h"

namespace Quarvel {
namespace {

class BumpTest : public LotTest {};

TEST_F(BumpTest, ACarBacksOffToTheGapOfWhatItHit) {
  // What is hit lies at the left end of the two middle rows; the gaps are a small, a mid and a big car's.
  // Each piece of wall that a car touches is a crash of its own.
  const struct {
    // The center is the middle column of what is hit: BB in columns 1 and 2 gives 1.5. The gap
    // runs from there to the middle of the car at rest. In the first case the wall is two pieces,
    // hence two crashes for each car.
    std::array<std::string, 3> rows;
    float center = 0;
    std::array<float, 3> gaps{};
    int crashes = 1;
  } kCases[] = {{{"......", "|.....", "|....."}, 0, {1.8f, 2.2f, 3.0f}, 2},
                {{"......", "......", "..*..."}, 2, {1.8f, 2.4f, 3.15f}},
                {{".BB...", ".BB...", ".BB..."}, 1.5f, {2.4f, 3.0f, 3.5f}},
                {{"......", ".BBB..", ".BBB.."}, 2, {2.8f, 3.4f, 4.0f}},
                {{"......", ".BBBB.", ".BBBB."}, 2.5f, {3.4f, 4.0f, 4.5f}},
                {{"......", ".BBBBB", ".BBBBB"}, 3, {4.0f, 4.5f, 5.15f}}};
  for (const auto& [rows, center, gaps, crashes] : kCases) {
    // One storey of the lot for each size.
    const std::string border = std::string(14, '.') + "\n";
    std::string picture = border;
    // Drawn from the top down, so the longest car is in the highest storey and the shortest in the
    // lowest. A storey with its border is four rows high, which puts the car of size 0, 1 or 2 at
    // row 1, 5 or 9; its left end is in column 7, after six cells of obstacle and one free cell.
    for (const int length : {5, 4, 3}) {
      const std::string car = "." + std::string(length, 'A') + std::string(7 - length, '.') + "\n";
      picture += rows[0] + "........\n";
      picture += rows[1] + car;
      picture += rows[2] + car;
      picture += border;
    }
    EnterLot(picture);
    for (int size = 0; size < 3; ++size) {
      const Handle<Car> car = CarAt(7, 1 + 4 * size);
      Swipe(car, kLeftwards);
      WaitForRest();
      EXPECT_NEAR(car->Position().x - CellAt(0, 0).x - center, gaps[size], 1e-3f) << picture << "size " << size;
      // The place that the car remembers must be the one after backing off, not the point of
      // impact.
      EXPECT_EQ(car->lastStopPos, car->Position());
    }
    EXPECT_EQ(TimesPlayed("fx_ThrustCar"), 3 * crashes) << picture;
    sounds.clear();
  }
}

TEST_F(BumpTest, ACarThatIsAlreadyBackingOffStillCrashesIntoAnObstacle) {
  // It meets the car and the cone in one step, and backs off from the car first.
  EnterLot(R"(...........
              ...*.AAAA..
              ..BB.AAAA..
              ..BB.......
              ..BB.......
              ...........)");
  // The cone and the standing car both end with column 3, so the moving car reaches them at the
  // same moment.
  Swipe(CarAt(5, 3), kLeftwards);
  WaitForRest();
  EXPECT_EQ(TimesPlayed("fx_ThrustCar"), 2);
}

TEST_F(BumpTest, TheCarThatIsHitRocksInPlaceShowsAFaceAndTakesNoSwipeMeanwhile) {
  EnterLot(R"(....--....
              ....BB....
              ....BB....
              ....BB....
              ..........
              ...AAA....
              ...AAA....
              ..........)");
  const Handle<Car> hit = CarAt(4, 1), hitter = CarAt(4, 4);
  const Vec3 parked = hit->Position();
  Swipe(hitter, kDownwards);
  // The hitter is already on its way, so this swipe must go unheeded; the count of moves below
  // stays at 1.
  Swipe(hitter, kUpwards);
  WaitUntil([&] { return hit->isInline; });
  Wait(0.15);
  // The sign follows the blow: this one comes down the lot, and the wall further on is hit upwards
  // and leans the other way.
  EXPECT_LT(hit->RealCar().Up().z, -0.1f) << "it leans away from the blow";
  EXPECT_THAT(View::Screens(), testing::Contains(testing::StartsWith("ExpressCrash")));
  Swipe(hit, kLeftwards);
  WaitForRest();
  // Only the model inside the car tilts. The car itself may not shift at all, hence the exact
  // comparison.
  EXPECT_EQ(hit->Position(), parked);
  EXPECT_NEAR(hit->RealCar().Up().y, 1, 1e-5f);
  EXPECT_EQ(HomePanel::Instance->GetUseWalk(), 1);

  Swipe(hitter, kUpwards);
  WaitUntil([&] { return hitter->BackingOff(); });
  Wait(0.12);
  EXPECT_GT(NodeAt("WallPar/Model").Up().z, 0.1f);
  Wait(3.2);
  EXPECT_NEAR(NodeAt("WallPar/Model").Up().y, 1, 1e-5f);
  EXPECT_EQ(UIMgr::Current().Layer(UIType::Deep).ChildCount(), 0) << "the face goes after three pulses";
}

TEST_F(BumpTest, SwipingAgainAndAgainDuringTheBackOffNeverDrivesThroughAWall) {
  EnterLot(R"(......
              |AAAA.
              |AAAA.
              ......)");
  const Handle<Car> car = CarAt(1, 1);
  // The pauses run through 0 to 4 frames, so the swipes land at many different moments of driving
  // and backing off.
  for (int pause = 0; pause < 30; ++pause) {
    Swipe(car, kLeftwards);
    Drive().Frames(pause % 5);
  }
  WaitForRest();
  // The gap of a car of length 4 at a wall, as in the first case of the table above.
  EXPECT_NEAR(car->Position().x - CellAt(0, 0).x, 2.2f, 1e-3f);
}

TEST(SwipeTest, ACarAnswersDragsWithinSixtyDegreesOfItsTiltedAxis) {
  const std::optional<bool> kNone;
  // Degrees clockwise from the screen's up, whose 17 is up the lot.
  const struct {
    float degrees = 0;
    std::optional<bool> vertical, horizontal;
  } kCases[] = {{0, true, kNone},   {46, true, kNone},   {48, true, false},   {76, true, false},
                {78, kNone, false}, {136, kNone, false}, {138, false, false}, {168, false, kNone},
                {228, false, true}, {258, kNone, true},  {318, true, true},   {348, true, kNone}};
  for (const auto& [degrees, vertical, horizontal] : kCases) {
    const Vec2 delta = Vec2{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))} * 30.0f;
    EXPECT_EQ(Swipe::Forwards(MoveType::Vertical, delta), vertical) << degrees;
    EXPECT_EQ(Swipe::Forwards(MoveType::Horizontal, delta), horizontal) << degrees;
  }
  // Straight up, which the table accepts for a drag of length 30; this one is too short to count.
  EXPECT_EQ(Swipe::Forwards(MoveType::Vertical, {0, 4.9f}), kNone);
}

TEST_F(BumpTest, OnePressMovesOneCarWhichItMayPickUpOnTheWay) {
  EnterLot(R"(|..............|
              |..AAA....BBB..|
              |..AAA....BBB..|
              |..............|)");
  const Handle<Car> first = CarAt(3, 1), second = CarAt(10, 1);
  const Vec3 start = first->Position(), parked = second->Position();
  // Across the car's axis, so it neither moves nor uses up a move.
  Swipe(first, kUpwards);
  EXPECT_FALSE(first->isMove);

  // The press starts on bare ground in column 1, meets the first car in column 3 and passes over
  // the second in columns 10 to 12. The car picked up first keeps the press.
  Drive().Drag(PointOf(CellAt(1, 1)), PointOf(CellAt(14, 1)), 12);
  WaitForRest();
  EXPECT_GT(first->Position().x, start.x + 1);
  EXPECT_EQ(second->Position(), parked);
  EXPECT_EQ(HomePanel::Instance->GetUseWalk(), 1);
}

class RandomSwipingTest : public LotTest, public testing::WithParamInterface<int> {
 protected:
  /// Among the cars that rest in the lot, and the walls and obstacles.
  static void ExpectNoOverlap() {
    std::vector<Rect> taken = TheLot().Builder().Hindrances();
    for (const Car* car : TheLot().Cars()) {
      if (car->parkState != CarParkState::InPark || car->invincible) continue;
      // Shrunk by a hair, so that cars which merely touch do not count as overlapping.
      const Rect own = car->Ground().Grown(-1e-3f);
      for (const Rect& other : taken) {
        EXPECT_TRUE(own.Intersection(other).Empty())
            << "car " << car->id << " at " << own.Center().x << ", " << own.Center().y << " and " << other.Center().x
            << ", " << other.Center().y;
      }
      // Added after its own check, so a car is compared with the obstacles and the cars before it,
      // and each pair is looked at once.
      taken.push_back(own);
    }
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      Drive().Frames(1);
      for (const Car* car : TheLot().Cars()) ASSERT_TRUE(OnTarmac(car->Position(), 1.4f)) << "car " << car->id;
      // The list is emptied before anyone is revived, so a loss reported during a revival waits
      // for the next frame instead of changing the list under the loop.
      for (const Loss& loss : std::exchange(losses, {})) loss.revive();
    }
  }

  void SwipeAtRandom(Random& random) {
    const auto& parked = TheLot().GetInParkCarList();
    if (parked.empty()) return;
    const Handle<Car> car = random.Pick(parked);
    // Along the car's own axis, so the direction is one in which it can drive.
    Swipe(car, car->GetNode().Right() * (random.Chance(0.5f) ? 1.0f : -1.0f));
  }
};

TEST_P(RandomSwipingTest, NeverLeavesACarStuckOverlappingOrOffTheRoad) {
  constexpr int kBursts = 25;
  constexpr int kSwipesABurst = 24;
  EnterLevel(GetParam());
  // At most 25 * 24 = 600 swipes follow, so neither moves nor time should decide the attempt.
  HomePanel::Instance->AddTime(5000);
  HomePanel::Instance->AddWalk(5000);
  // The level is also the seed, so each level always draws from the same sequence.
  Random random(GetParam());
  // A failed ASSERT in Frames leaves only that function, so the loop has to ask for failures
  // itself.
  for (int burst = 0; burst < kBursts && !HasFailure() && !TheLot().AttemptOver(); ++burst) {
    for (int swipe = 0; swipe < kSwipesABurst; ++swipe) {
      SwipeAtRandom(random);
      Frames(random.Int(1, 6));
    }
    if (burst % 5 == 4 && SceneRoot::Current()->canToMove) HomePanel::Instance->ToRemoveCar();
    // Overlaps are judged only among cars at rest; one that is driving or backing off may briefly
    // touch another.
    WaitUntil([this] {
      Frames(1);
      return SceneRoot::Current()->canToMove &&
             std::ranges::none_of(TheLot().Cars(), [](const Car* car) { return car->UnderWay() || car->BackingOff(); });
    });
    ExpectNoOverlap();
    Frames(30);
    EXPECT_EQ(TheLot().CarsLeft(), std::ssize(TheLot().Cars()));
  }

  while (!TheLot().GetInParkCarList().empty()) HomePanel::Instance->ToRemoveCar();
  // A car that is stuck would keep the count above zero until the wait runs out. Once the lot is
  // empty the level must count as won, which the next line checks.
  WaitUntil([this] { return Frames(1), TheLot().CarsLeft() == 0; }, 90);
  EXPECT_EQ(DataMgr::Instance->GetLevel(), GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(CrowdedLevels, RandomSwipingTest, testing::Values(10, 31, 52, 130, 382, 554, 759, 1200));

}  // namespace
}  // namespace Quarvel
