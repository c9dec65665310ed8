#include <gtest/gtest.h>

#include "levels/Picture.h"
#include "levels/Solver.h"

namespace Quarvel::Levels {
namespace {

/// Where the first car, the lowest and leftmost, comes to rest when swiped to the right.
std::optional<float> Stop(const Layout& layout) {
  const std::optional<Drive> drive = Lot(layout).Try({0, kIncreasing});
  return drive ? std::optional{drive->to.x} : std::nullopt;
}

TEST(Lot, CarsBackOffToTheGapsOfTheGame) {
  struct Case {
    Layout ahead;
    float center = 0;
    std::array<float, 3> gaps{};  // Small, mid, big.
  };
  const Case cases[] = {
      {{.walls{{{19, 1}, kVertical}}}, 19.5f, {1.8f, 2.2f, 3}},
      {{.obstacles{{12, 2}}}, 12.5f, {1.8f, 2.4f, 3.15f}},
      {{.cars{{{12, 2}, kVertical, kBigCar}}}, 13, {2.4f, 3, 3.5f}},
      {{.cars{{{12, 1}, kHorizontal, kSmallCar}}}, 13.5f, {2.8f, 3.4f, 4}},
      {{.cars{{{12, 2}, kHorizontal, kMidCar}}}, 14, {3.4f, 4, 4.5f}},
      {{.cars{{{12, 1}, kHorizontal, kBigCar}}}, 14.5f, {4, 4.5f, 5.15f}},
  };
  for (const Case& c : cases) {
    for (const int length : {kSmallCar, kMidCar, kBigCar}) {
      Layout layout = c.ahead;
      layout.size = {20, 10};
      layout.cars.insert(layout.cars.begin(), {{1, 1}, kHorizontal, length});
      EXPECT_NEAR(Stop(layout).value_or(0), c.center - c.gaps[length - kSmallCar], 1e-4f) << c.center << " " << length;
    }
  }
}

TEST(Lot, LeavesOutMovesThatCannotBeReliedOn) {
  const std::pair<const char*, const char*> cases[] = {
      {"no room", "......\n.AAA*.\n.AAA..\n......"},
      {"two hits at once", "..........\n......BB..\n......BB..\n.AAA..BB..\n.AAA..*...\n.........."},
      {"ends on a route", ".....1...\n.....1...\n.AAA.1.*.\n.AAA.1...\n........."},
  };
  for (const auto& [name, picture] : cases) EXPECT_EQ(Stop(ParsePicture(picture)), std::nullopt) << name;
}

TEST(Lot, CarsEndOffTheGrid) {
  // Each small car stops 0.2 further on than the grid would have it. On the grid the third would cover x 10..13, and
  // the lane x 13..15 of the fourth car would be free once the second has gone; but its nose is at x = 13.4.
  Layout layout{.size{20, 12}, .walls{{{19, 1}, kVertical}}};
  for (const int x : {9, 5, 1}) layout.cars.push_back({{x, 1}, kHorizontal, kSmallCar});
  layout.cars.push_back({{13, 6}, kVertical, kSmallCar});
  Lot lot(layout);
  for (const int car : {0, 1, 2}) lot.Play(lot.Try({car, kIncreasing}).value());
  lot.Remove(Only(1));
  EXPECT_FALSE(lot.Try({3, kDecreasing}).value().leaves);
}

TEST(Solver, MovesACarAsideWhenNoneCanLeave) {
  // Each waits for the next, until A is backed up against the left wall.
  const Layout layout = ParsePicture(R"(
      ........--..
      |....AAACC..
      |....AAACC..
      .....BB.CC..
      .....BB.CC..
      .....BBDDDD|
      .....BBDDDD|
      .....--.....)");
  EXPECT_FALSE(Soluble(Lot(layout), 0));
  EXPECT_TRUE(Soluble(Lot(layout), 1));
  const Solution solution = Solve(Lot(layout)).value();
  EXPECT_EQ(solution.freeAtStart, 0);
  EXPECT_EQ(solution.shunts, 1);
  ASSERT_EQ(solution.drives.size(), 5u);
  EXPECT_NEAR(solution.drives.front().to.x, 2.3f, 1e-4f);
}

TEST(Solver, GivesUpOnALotThatCannotBeCleared) {
  const Lot lot(ParsePicture(".......\n|AAA..|\n|AAA..|\n......."));
  EXPECT_FALSE(Solve(lot));
  EXPECT_FALSE(Soluble(lot, 5));
}

TEST(Solver, AvoidsPedestriansAndAllowsTimeForThoseItCannot) {
  Layout layout = ParsePicture("1.........\n1AAA......\n1AAA......\n1.........");
  const Solution around = Solve(Lot(layout)).value();
  EXPECT_EQ(around.drives.front().move.way, kIncreasing);
  layout.walls.push_back({{9, 1}, kVertical});
  EXPECT_GE(SafeTime(layout, Solve(Lot(layout)).value()), SafeTime(layout, around) + 3);
}

}  // namespace
}  // namespace Quarvel::Levels
