/*
 * Builds the campaign's levels and checks them largely through the JSON records they turn into.
 * Colliders rebuilds rectangles from a level record, and ExpectCleared replays the solution record
 * on them, which shows that the two records agree without asking the solver. Further tests compare
 * averages over ranges of levels, pin where big cars, routes and obstacles first appear, and fix
 * the content by a checksum. The last one replays challenge lots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "Points.h"
#include "levels/Campaign.h"
#include "levels/Plan.h"

namespace Quarvel::Levels {
namespace {

// GoogleTest makes a new fixture for each test, so MakeCampaign runs once per test. Level numbers
// start at 1 and are not range checked.
class Campaign : public testing::Test {
 protected:
  const Level& At(int number) const { return m_levels[number - 1]; }
  int Cars(int number) const { return static_cast<int>(At(number).layout.cars.size()); }
  Json Record(int number) const { return LevelRecord(At(number).layout, number, LimitsOf(At(number), number)); }

  // Averages over from to to, both included. A figure that returns a bool counts as 0 or 1, which
  // makes the mean a share of levels.
  template <class Figure>
  float Mean(int from, int to, Figure figure) const {
    float sum = 0;
    for (int n = from; n <= to; ++n) sum += figure(n);
    return sum / (to - from + 1);
  }

  template <class Has>
  int First(Has has) const {
    return 1 + static_cast<int>(std::ranges::find_if(m_levels, has, &Level::layout) - m_levels.begin());
  }

 private:
  std::vector<Level> m_levels = MakeCampaign();
};

Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
bool Meet(const Rect& a, const Rect& b) { return !a.Intersection(b).Empty(); }

/// The colliders that the game builds from a level file: first the cars by id, then walls and obstacles.
std::vector<Rect> Colliders(const Json& record) {
  // A move's car number is an index into the combined list, so reordering these keys would turn
  // the numbers into other cars. Const operator[] needs each key to exist, even for an empty list.
  // Cars measure 0.4 less than their cells: 2.6 by 1.6 for 3 by 2.
  const std::pair<const char*, Vec2> lists[] = {
      {"carBigRightList", {4.6f, 1.6f}}, {"carBigDownList", {1.6f, 4.6f}},    {"carMidRightList", {3.6f, 1.6f}},
      {"carMidDownList", {1.6f, 3.6f}},  {"carSmallRightList", {2.6f, 1.6f}}, {"carSmallDownList", {1.6f, 2.6f}},
      {"horWallList", {1, 0.5f}},        {"verWallList", {0.5f, 1}},          {"obstacleOneOneList", {0.88f, 0.88f}}};
  std::vector<Rect> colliders;
  for (const auto& [key, size] : lists) {
    for (const Json& point : record[key]) colliders.push_back(Around(OnGround(point), size));
  }
  return colliders;
}

/// Plays the solution file on the level file, with none of the maker's own model.
void ExpectCleared(const Json& record, const Json& solution) {
  constexpr float kClearance = 0.05f;  // A small car stops 0.06 short of an obstacle.
  std::vector<Rect> colliders = Colliders(record);
  const Json& in = record["inLayout"];
  // x and w are the lowest cells, z and y the highest, hence the + 1 for the far sides: x 20, y
  // 39, z 29, w 34 gives 20..30 by 34..40.
  const Rect lot{{in["x"], in["w"]}, {in["z"].get<int>() + 1, in["y"].get<int>() + 1}};
  int parked = record["allCarNums"];
  for (const Json& move : solution) {
    // The mover is swapped for an empty rectangle so that it does not block itself; erasing it
    // would shift the numbers of the cars after it. It is put back below unless it leaves.
    const Rect car = std::exchange(colliders.at(move["car"]), Rect{});
    ASSERT_LT(glm::distance(car.Center(), OnGround(move["from"])), 0.001f) << move;
    const Vec2 way = glm::sign(OnGround(move["to"]) - OnGround(move["from"]));
    ASSERT_EQ(move["direction"], way.x > 0 ? "right" : way.x < 0 ? "left" : way.y > 0 ? "up" : "down");
    ASSERT_EQ(way.x != 0, car.Size().x > car.Size().y) << move;
    const Rect end = Around(OnGround(move["to"]), car.Size());
    const Rect swept = Rect{glm::min(car.min, end.min), glm::max(car.max, end.max)}.Grown(kClearance);
    ASSERT_TRUE(std::ranges::none_of(colliders, [&](const Rect& other) { return Meet(swept, other); })) << move;
    // Either corner outside the lot shrunk by 0.5 counts as leaving: with a far side of 30, a car
    // whose nose ends at 29.6 is gone.
    const bool onEdgeTrigger = !lot.Grown(-0.5f).Contains(end.min) || !lot.Grown(-0.5f).Contains(end.max);
    ASSERT_EQ(move["leaves"], onEdgeTrigger) << move;
    if (onEdgeTrigger) {
      --parked;
    } else {
      colliders[move["car"]] = end;
    }
  }
  EXPECT_EQ(parked, 0);
}

void ExpectRoutesPassable(const Json& record) {
  const std::vector<Rect> colliders = Colliders(record);
  for (const Json& route : record["humanList"]) {
    const Vec2 first = OnGround(route.front());
    const Vec2 last = OnGround(route.back());
    const Rect path = Rect{glm::min(first, last), glm::max(first, last)}.Grown(0.45f);
    for (int i = 0; i < std::ssize(colliders); ++i) {
      EXPECT_FALSE(Meet(path, colliders[i])) << "collider " << i;
      // Walls and obstacles come after the cars in the list and have no lane to keep clear.
      if (i >= record["allCarNums"]) continue;
      const Vec2 size = colliders[i].Size();
      const Rect lane = Around(colliders[i].Center(), size.x > size.y ? Vec2{200, 2} : Vec2{2, 200});
      const float inLane = static_cast<float>(
          std::ranges::count_if(route, [&](const Json& point) { return lane.Contains(OnGround(point)); }));
      // Of 12 points, 3 in a car's lane pass and 4 do not.
      EXPECT_LT(inLane / route.size(), 1 / 3.0f) << "car " << i;
    }
  }
}

TEST_F(Campaign, EveryLevelIsClearedByItsSolutionWithinFairLimits) {
  for (int n = 1; n <= kLevelCount; ++n) {
    SCOPED_TRACE(n);
    const Json record = Record(n);
    ExpectCleared(record, SolutionRecord(At(n)));
    ExpectRoutesPassable(record);
    int crossings = 0;
    for (const Drive& drive : At(n).solution.drives) crossings += drive.routes != 0;
    EXPECT_GE(crossings, 2 * std::ssize(At(n).layout.routes));
    EXPECT_GE(record["walk"], At(n).SolutionLength() + 4);
    EXPECT_GE(record["time"], 2 * At(n).SolutionLength() + 3 * crossings + 5);
  }
  // The share of moves to spare: a walk limit of 15 for a solution of 10 gives 0.5.
  const auto spare = [&](int n) { return 1.0f * LimitsOf(At(n), n).walk / At(n).SolutionLength() - 1; };
  EXPECT_GT(Mean(2, 20, spare), 1.5f * Mean(50, 100, spare));
  EXPECT_GT(Mean(50, 100, spare), 1.5f * Mean(1000, 1200, spare));
}

TEST_F(Campaign, GrowsWithAPulseAndTakesThought) {
  EXPECT_EQ(Cars(1), 4);
  for (int n = 2; n <= 5; ++n) EXPECT_LE(Cars(n), 10);
  for (int n = 25; n <= 35; ++n) EXPECT_TRUE(Cars(n) >= 15 && Cars(n) <= 30) << n;
  EXPECT_GE(Cars(kLevelCount), 60);
  for (int n = kPulse; n < kLevelCount; n += kPulse) EXPECT_LT(Cars(n + 1), 0.8f * Cars(n)) << n;
  for (int n = 50; n <= kLevelCount; ++n) EXPECT_GE(At(n).layout.Cover(), 0.7f) << n;

  const auto isBig = [](const ParkedCar& car) { return car.length == kBigCar; };
  EXPECT_EQ(First([&](const Layout& layout) { return std::ranges::any_of(layout.cars, isBig); }), 4);
  EXPECT_EQ(First([](const Layout& layout) { return !layout.routes.empty(); }), 6);
  EXPECT_EQ(First([](const Layout& layout) { return !layout.obstacles.empty(); }), 9);

  // Windows of 40 levels overlap by 10: 20 to 59, then 50 to 89. In each, about half the levels
  // have routes, and at least 10 cannot be cleared without first moving a car aside.
  for (int from = 20; from + 40 <= kLevelCount; from += 30) {
    SCOPED_TRACE(from);
    const int to = from + 39;
    EXPECT_NEAR(Mean(from, to, [&](int n) { return !At(n).layout.routes.empty(); }), 0.5f, 0.1f);
    EXPECT_GT(Mean(from, to, [&](int n) { return 3 * At(n).solution.freeAtStart <= Cars(n); }), 0.85f);
    EXPECT_GE(Mean(from, to, [&](int n) { return !Soluble(Lot(At(n).layout), 0); }), 0.25f);
  }
  const auto chain = [&](int n) { return At(n).solution.chain; };
  EXPECT_GT(Mean(100, 200, chain), Mean(20, 50, chain) + 2);
  EXPECT_GT(Mean(1000, 1200, chain), Mean(100, 200, chain) + 2);
}

// Players meet these very levels, and an interrupted one is restored onto its file. Change the number only on purpose.
TEST_F(Campaign, LevelsAreAllDifferentAndNeverChange) {
  std::set<std::set<std::array<int, 4>>> arrangements;
  std::set<std::pair<int, int>> sizes;
  std::uint64_t checksum = 0;
  for (int n = 1; n <= kLevelCount; ++n) {
    std::set<std::array<int, 4>> cars;
    // A set ignores the order of the cars, so a level that merely lists them differently counts as
    // a repeat.
    for (const ParkedCar& car : At(n).layout.cars) cars.insert({car.corner.x, car.corner.y, car.axis, car.length});
    arrangements.insert(cars);
    sizes.emplace(At(n).layout.size.x, At(n).layout.size.y);
    // Multiplying after each XOR makes the position of a byte matter; overflow just wraps. The
    // record holds the limits too, so a change to LimitsOf or to a key's name alters the sum as
    // moving a car does.
    for (const unsigned char byte : Record(n).dump()) checksum = (checksum ^ byte) * 0x100000001B3ULL;
  }
  EXPECT_EQ(std::ssize(arrangements), kLevelCount);
  EXPECT_GT(sizes.size(), 80u);
  EXPECT_EQ(checksum, 647425655823029244ULL);
}

TEST(ChallengeLot, IsHarderThanTheMainLevelsBeforeIt) {
  for (const int difficulty : {15, 40, 150, 500}) {
    SCOPED_TRACE(difficulty);
    const Level lot = MakeChallengeLot(difficulty / 5, difficulty);
    ExpectCleared(LevelRecord(lot.layout, 1, {}), SolutionRecord(lot));
    EXPECT_FALSE(Soluble(Lot(lot.layout), 0));
    EXPECT_GT(lot.layout.cars.size(), MakeLevel(difficulty).layout.cars.size());
  }
}

}  // namespace
}  // namespace Quarvel::Levels
