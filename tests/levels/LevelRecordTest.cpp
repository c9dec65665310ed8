/*
 * Compares level records with coordinates worked out by hand. Small pictures go through
 * ParsePicture and LevelRecord to show where each kind of thing lands, and others must be refused.
 * For a bare lot, StraightPiece computes the ground of one road from its cells and ExpectNear
 * compares it. The first level is pinned by the moves of its solution.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Points.h"
#include "levels/Level.h"
#include "levels/Picture.h"

namespace Quarvel::Levels {
namespace {

/// The ground that the game's builder covers with one straight piece, 3 wide, from a bend in a direction.
Rect StraightPiece(const Json& cells, Vec2 bend, Vec2 direction, float shift = 0) {
  // Inside out, so that the first matching cell sets both corners. With no match it stays that
  // way, and the comparison fails.
  Rect run{Vec2{1e9f}, Vec2{-1e9f}};
  for (const Json& cell : cells) {
    const Vec2 point = OnGround(cell);
    // sign gives exactly 0 on an axis where the cell is level with the bend, so this picks the
    // cells straight ahead and skips the bend itself.
    if (glm::sign(point - bend) == direction) run = {glm::min(run.min, point), glm::max(run.max, point)};
  }
  const Vec2 reach = direction.x != 0 ? Vec2{0.65f, 1.5f} : Vec2{1.5f, 0.65f};
  return {run.min - reach + Vec2{shift, 0}, run.max + reach + Vec2{shift, 0}};
}

void ExpectNear(const Rect& actual, const Rect& expected) {
  EXPECT_LT(glm::distance(actual.min, expected.min) + glm::distance(actual.max, expected.max), 0.001f)
      << actual.min.x << " " << actual.min.y << " to " << actual.max.x << " " << actual.max.y;
}

TEST(LevelRecord, PlacesWhatThePictureShows) {
  const Layout layout = ParsePicture(R"(
      .--.......
      |AAA.BB...
      |AAA.BB*..
      .....BB...
      .....BB...
      .111......)");
  const Json record = LevelRecord(layout, 7, {.time = 60, .walk = 9});
  EXPECT_EQ(record.size(), 32u);
  EXPECT_EQ(record["inLayout"], (Json{{"x", 20}, {"y", 39}, {"z", 29}, {"w", 34}}));
  // The mean of the first and last cell numbers, (20 + 29) / 2, which is half a cell below the
  // floor's middle at 25.
  EXPECT_EQ(record["centerLayout"], (Json{{"x", 24.5}, {"y", 36.5}}));
  EXPECT_EQ(record["allCarNums"], 2);
  // The picture's top row is z 39 to 40. A fills columns 1 to 3 in the two rows below it, so x
  // 21..24 and z 37..39.
  EXPECT_EQ(OnGround(record["carSmallRightList"][0]), Vec2(22.5f, 38));
  EXPECT_EQ(OnGround(record["carMidDownList"][0]), Vec2(26, 37));
  EXPECT_EQ(OnGround(record["horWallList"][1]), Vec2(22.5f, 39.5f));
  EXPECT_EQ(OnGround(record["verWallList"][0]), Vec2(20.5f, 37.5f));
  EXPECT_EQ(OnGround(record["obstacleOneOneList"][0]), Vec2(27.5f, 37.5f));
  ASSERT_EQ(record["humanList"][0].size(), 3u);
  EXPECT_EQ(record["humanList"][0][2], PointRecord({23.5f, 1, 34.5f}));
}

TEST(LevelRecord, RefusesPicturesThatAreNoLot) {
  // Among these are uneven rows, a car with a cell left out, cars 2 and 6 long, and a route that
  // is no straight line.
  for (const char* picture : {"", "...\n..", "AA\nAA", "AAA\nAA.", "AAAAAA\nAAAAAA", "11\n11", ".?."}) {
    EXPECT_THROW(ParsePicture(picture), std::invalid_argument) << picture;
  }
}

TEST(LevelRecord, RoadsCloseTheRingUnderTheLanesThatCarsDrive) {
  // The lot covers x 10..23 and z 5..22.
  const Json record = Json::parse(BareLotRecord({13, 17}, {10, 5}).dump());
  EXPECT_EQ(record["outLayout"], (Json{{"x", 8}, {"y", 23}, {"z", 24}, {"w", 3}}));
  const Vec2 a = OnGround(record["LeftDownRoadList"][0]);
  const Vec2 b = OnGround(record["LeftDownRoadList"][1]);
  const Vec2 rightTop = OnGround(record["RightTopRoad"]);
  EXPECT_EQ(a, Vec2(8.5f, 3.5f));
  EXPECT_EQ(rightTop, Vec2(24.5f, 23.5f));
  EXPECT_EQ(OnGround(record["RightDownRoad"]), Vec2(24.5f, 3.5f));
  ExpectNear(StraightPiece(record["horRoadList"], a, {0, 1}), {{7, 4.85f}, {10, 124.15f}});
  // The shift moves this road from x 10..13 to 10.65..13.65, and the right pole checked below
  // lines up with that outer edge.
  ExpectNear(StraightPiece(record["horRoadList"], b, {0, 1}, 0.65f), {{10.65f, 24.85f}, {13.65f, 124.15f}});
  ExpectNear(StraightPiece(record["horRoadList"], rightTop, {0, -1}), {{23, 4.85f}, {26, 22.15f}});
  ExpectNear(StraightPiece(record["verRoadList"], a, {1, 0}), {{9.85f, 2}, {23.15f, 5}});
  ExpectNear(StraightPiece(record["verRoadList"], b, {1, 0}), {{13.5f, 22}, {23.15f, 25}});
  EXPECT_FLOAT_EQ(OnGround(record["LeftPolePos"]).x - 1.5f, 7);
  EXPECT_FLOAT_EQ(OnGround(record["RightPolePos"]).x + 1.5f, 13.65f);
}

TEST(LevelRecord, ChallengeLimitsFillOnlyTheirKind) {
  const Json config = LevelRecord({.size{10, 10}}, 1, {.challenge{ChallengeLimits::kTime, 90, 70, 50}})["config"];
  EXPECT_EQ(config["gamePasslevelType"], 2);
  EXPECT_EQ(config["time"], 90);
  EXPECT_EQ(config["timeStar2Time"], 70);
  EXPECT_EQ(config["timeStar3Time"], 50);
  EXPECT_EQ(config["step"], 0);
}

TEST(LevelRecord, LevelOneIsWhatTheTutorialExpects) {
  std::vector<std::pair<float, std::string>> moves;
  for (const Json& move : SolutionRecord(MakeLevel(1))) moves.emplace_back(move["from"]["z"], move["direction"]);
  // Order counts. Each pair is the z of the car's centre before the move and the direction it
  // takes; x is not compared.
  EXPECT_EQ(moves, (decltype(moves){{37, "right"}, {40, "down"}, {41, "right"}, {38, "up"}}));
}

}  // namespace
}  // namespace Quarvel::Levels
