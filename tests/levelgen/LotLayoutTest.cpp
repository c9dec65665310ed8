/*
 * Tests generated lots on their grid of cell codes. One case uses a fixed grid whose entries can
 * be worked out by hand; the others produce random lots in bulk and check rules that must hold for
 * each. Picture expands codes into characters, reports overlaps on the way, and supplies the
 * borders to be matched.
 */
#include <gmock/gmock.h>

#include <utility>

#include "levelgen/LotLayout.h"

namespace Quarvel::LevelGen {
namespace {

/// The lot as a picture: '#' wall, 'o' obstacle, 'c' car. Fails where a car covers anything.
std::vector<std::string> Picture(const Grid& lot) {
  std::vector<std::string> picture;
  for (const auto& codes : lot) {
    std::string& line = picture.emplace_back();
    for (const int code : codes) line += code == kObstacle ? 'o' : code >= kHorWall ? '#' : '.';
  }
  for (int row = 0; row < std::ssize(lot); ++row) {
    for (int column = 0; column < std::ssize(lot[row]); ++column) {
      // A car is stored as one code in its lower left cell. Kinds 0 to 5 pair up by length, 3, 4
      // and 5, and odd ones lie flat: kind 3 covers 4 columns by 2 rows, kind 2 covers 2 columns
      // by 4 rows, upwards from the code.
      const int kind = lot[row][column] - kFirstCar;
      if (kind < 0 || kind > 5) continue;
      const int length = 3 + kind / 2, columns = kind % 2 ? length : 2;
      for (int cell = 0; cell < 2 * length; ++cell) {
        // exchange marks the cell and yields what stood there, so a wall, an obstacle or another
        // car shows up; at throws when a car sticks out of the grid.
        EXPECT_EQ(std::exchange(picture.at(row - cell / columns).at(column + cell % columns), 'c'), '.');
      }
    }
  }
  return picture;
}

TEST(LotLayout, EntriesAreEveryTwoOpenCellsWithTheNearestObstacle) {
  const Grid lot{{40, 0, 0, 0, 40, 40},  //
                 {41, 0, 0, 0, 0, 0},    //
                 {0, 0, 0, 49, 0, 0},    //
                 {0, 0, 0, 0, 49, 41},   //
                 {41, 0, 0, 0, 0, 0},    //
                 {40, 40, 40, 0, 0, 40}};
  using enum PointUseType;
  // From the top, columns 2 and 3 meet the 49 in row 2, while columns 1 and 2 meet none, hence -1.
  // On the right, row 4 is open but alone, so it makes no entry.
  EXPECT_THAT(FindEntries(lot),
              testing::ElementsAre(Point{0, 1, UpToDown, -1}, Point{0, 2, UpToDown, 2}, Point{5, 3, DownToUp, 3},
                                   Point{3, 0, LeftToRight, 3}, Point{2, 5, RightToLeft, 3}));
}

TEST(LotLayout, CarsNeverOverlapAndNoOpeningIsOneCellWide) {
  const Settings settings{.produceObstacleMinSet = 1, .produceObstacleMaxSet = 6};
  Random random;
  std::set<int> codes;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const LotLayout lot = TryLayout(settings, random).value();
    std::string left, right;
    const auto picture = Picture(lot.mapState);
    for (const std::string& line : picture) {
      left += line.front();
      right += line.back();
    }
    for (std::string border : {picture.front(), picture.back(), left, right}) {
      // Cars may stand in an opening, so their cells count as open here. The pattern accepts #..#
      // but not #.#.
      std::ranges::replace(border, 'c', '.');
      EXPECT_THAT(border, testing::MatchesRegex("#(#|\\.\\.+)*#"));
    }
    std::ptrdiff_t cars = 0, obstacles = 0;
    for (const auto& row : lot.mapState) {
      codes.insert(row.begin(), row.end());
      cars += std::ranges::count_if(row, [](int code) { return code >= kFirstCar && code < kHorWall; });
      obstacles += std::ranges::count(row, kObstacle);
    }
    EXPECT_EQ(cars, lot.produceCarNums);
    EXPECT_TRUE(obstacles >= 1 && obstacles <= 6);
  }
  EXPECT_THAT(codes, testing::ElementsAre(0, 33, 34, 35, 36, 37, 38, 40, 41, 49));
}

TEST(LotLayout, AClosedBorderGivesNoLot) {
  Random random;
  int refused = 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    const auto lot = TryLayout({.emptyWall = 0}, random);
    refused += !lot;
    EXPECT_TRUE(!lot || FindEntries(lot->mapState).size() >= 2);
  }
  EXPECT_GT(refused, 10);
}

}  // namespace
}  // namespace Quarvel::LevelGen
