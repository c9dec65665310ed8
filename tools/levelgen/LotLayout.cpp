/*
 * Makes one random lot as a grid of cell codes. `Make` builds the border and the obstacles, finds
 * the entries once, and slides cars in from random entries until enough slides have been stopped.
 * `Lane` lets the same code walk rows or columns, and `Car` works out the cells that a car covers.
 * Every draw comes from the one `Random` passed in, so the order of the draws decides which lot a
 * seed gives.
 */
#include "levelgen/LotLayout.h"

#include <algorithm>

namespace Quarvel::LevelGen {
namespace {

// Differs from `kEmpty` so that `Fits` refuses the cell; `Make` turns it back into `kEmpty` at the
// end.
constexpr int kCovered = -1;  ///< Under a car; only while cars are being placed.
constexpr int kCarWidth = 2;
constexpr int kSmallCarLength = 3;

int LastRow(const Grid& lot) { return static_cast<int>(lot.size()) - 1; }
int LastColumn(const Grid& lot) { return static_cast<int>(lot.front().size()) - 1; }

/// The way that cars take from an entry, as the rows (for a vertical lane) or columns that it passes.
struct Lane {
  // The members are initialised in the order of their declaration, and each relies on those before
  // it. In a lot of 32 rows, an entry in the bottom border has `start` 31, `step` -1 and `end` 0.
  Lane(const Grid& lot, const Point& entry)
      : entry(entry),
        vertical(entry.useType == PointUseType::UpToDown || entry.useType == PointUseType::DownToUp),
        start(vertical ? entry.x : entry.y),
        step(start == 0 ? 1 : -1),
        end(start != 0 ? 0
            : vertical ? LastRow(lot)
                       : LastColumn(lot)) {}

  int Row(int at) const { return vertical ? at : entry.x; }
  int Column(int at) const { return vertical ? entry.y : at; }

  /// How many of the lane's two cells at this row or column hold the code.
  int Count(const Grid& lot, int at, int code) const {
    // The second cell lies to the right of the entry in a vertical lane and above it in a
    // horizontal one, so an entry, like a car, is named by its bottom left cell.
    return (lot[Row(at)][Column(at)] == code) + ((vertical ? lot[at][entry.y + 1] : lot[entry.x - 1][at]) == code);
  }

  Point entry;
  bool vertical;
  int start, step, end;  ///< `start` is the entry's border, `end` the one opposite.
};

// Relies on the order of `ProduceType`: even values point down, and each pair of values is one
// cell longer than the last. `MiddleRight` is 3, so it is 3 + 3 / 2 = 4 cells long, and covers 4
// columns and the rows `row - 1` and `row`.
struct Car {
  ProduceType type;
  int row, column;  ///< The bottom left cell.

  bool Down() const { return static_cast<int>(type) % 2 == 0; }
  int Length() const { return kSmallCarLength + static_cast<int>(type) / 2; }
  int TopRow() const { return row + 1 - (Down() ? Length() : kCarWidth); }
  int Columns() const { return Down() ? kCarWidth : Length(); }
};

class LotMaker {
 public:
  LotMaker(const Settings& settings, Random& random)
      : m_settings(settings), m_random(random), m_lot(settings.inWidth, std::vector(settings.inLength, kEmpty)) {}

  std::optional<LotLayout> Make() {
    BuildWalls();
    ScatterObstacles();
    const std::vector<Point> entries = FindEntries(m_lot);
    // The draw below starts at index 1, so it needs at least two entries to have a range.
    if (entries.size() < 2) return std::nullopt;
    for (int failures = 0; failures < m_settings.wrongProduceTimes;) {
      failures += SlideIn(entries[m_random.Int(1, static_cast<int>(entries.size()) - 1)]);
    }
    for (std::vector<int>& row : m_lot) std::ranges::replace(row, kCovered, kEmpty);
    return LotLayout{m_lot, m_carCount};
  }

 private:
  int Percent() { return m_random.Int(0, 99); }

  /// One side of the border, from corner to corner. Its openings are at least two cells wide.
  std::vector<int> BorderRun(int length, int wall) {
    // The corners keep this code in the side columns too, so `BuildWalls` can write them twice
    // without a conflict.
    std::vector<int> run(length, kHorWall);
    bool mustEmpty = false;
    for (int at = 1; at < length - 1; ++at) {
      const bool afterWall = run[at - 1] != kEmpty;
      // An opening that starts after a wall forces the next cell open as well. In a run of 5, one
      // that starts at 2 also opens 3, and none may start at 3, where the corner would leave it
      // one cell wide.
      const bool open = mustEmpty || (Percent() <= m_settings.emptyWall && !(afterWall && at == length - 2));
      run[at] = open ? kEmpty : wall;
      mustEmpty = open && afterWall;
    }
    return run;
  }

  void BuildWalls() {
    m_lot.front() = BorderRun(m_settings.inLength, kHorWall);
    m_lot.back() = BorderRun(m_settings.inLength, kHorWall);
    for (const int column : {0, LastColumn(m_lot)}) {
      const std::vector<int> run = BorderRun(m_settings.inWidth, kVertWall);
      for (int row = 0; row <= LastRow(m_lot); ++row) m_lot[row][column] = run[row];
    }
  }

  void ScatterObstacles() {
    for (int left = m_random.Int(m_settings.produceObstacleMinSet, m_settings.produceObstacleMaxSet); left > 0;
         --left) {
      // Obstacles stay off the border, so they never close an opening. Two may fall on the same
      // cell, which leaves fewer than were drawn.
      const int row = m_random.Int(1, LastRow(m_lot) - 1);
      m_lot[row][m_random.Int(1, LastColumn(m_lot) - 1)] = kObstacle;
    }
  }

  ProduceType RandomGetType(bool down) {
    const int draw = Percent();
    // With shares of 70 and 20, draws 0 to 69 are small, 70 to 89 middle and 90 to 99 big.
    if (draw < m_settings.produceSmallSet) return down ? ProduceType::SmallDown : ProduceType::SmallRight;
    if (draw < m_settings.produceSmallSet + m_settings.produceMiddleSet) {
      return down ? ProduceType::MiddleDown : ProduceType::MiddleRight;
    }
    return down ? ProduceType::BigDown : ProduceType::BigRight;
  }

  /// Whether the slide was stopped. If so, the last car that fitted on the way stays.
  bool SlideIn(const Point& entry) {
    const Lane lane(m_lot, entry);
    const int last = entry.limitValue < 0 ? lane.end : entry.limitValue;
    std::optional<Car> fitted;
    for (int at = lane.start + lane.step; at != last + lane.step; at += lane.step) {
      // The type is drawn anew at each step, even at one that is then skipped. Swapping the two
      // draws would change the maps of every seed.
      const Car car{RandomGetType(lane.vertical), lane.Row(at), lane.Column(at)};
      if (Percent() > m_settings.crowedRate) continue;
      if (!Fits(car)) {
        if (fitted) Place(*fitted);
        return true;
      }
      fitted = car;
    }
    return false;
  }

  bool Fits(const Car& car) const {
    // These bounds keep the loop below inside the grid, and cars out of the top row. A small car
    // pointing down fits from row 3 on, since 3 + 1 - 3 = 1.
    if (car.TopRow() < 1 || car.column + car.Columns() > m_settings.inLength) return false;
    for (int row = car.TopRow(); row <= car.row; ++row) {
      const auto first = m_lot[row].begin() + car.column;
      if (std::count(first, first + car.Columns(), kEmpty) != car.Columns()) return false;
    }
    return true;
  }

  void Place(const Car& car) {
    for (int row = car.TopRow(); row <= car.row; ++row) std::fill_n(&m_lot[row][car.column], car.Columns(), kCovered);
    // Written after the fill, which would otherwise cover the code. A `MiddleRight` car gives 33 +
    // 3 = 36.
    m_lot[car.row][car.column] = kFirstCar + static_cast<int>(car.type);
    ++m_carCount;
  }

  const Settings& m_settings;
  Random& m_random;
  Grid m_lot;
  int m_carCount = 0;
};

}  // namespace

std::vector<Point> FindEntries(const Grid& lot) {
  std::vector<Point> entries;
  const auto addIfOpen = [&](Point entry) {
    const Lane lane(lot, entry);
    if (lane.Count(lot, lane.start, kEmpty) < kCarWidth) return;
    // The first obstacle in either cell of the lane sets the limit and ends the scan; without one
    // the limit stays -1.
    for (int at = lane.start + lane.step; at != lane.end && entry.limitValue < 0; at += lane.step) {
      if (lane.Count(lot, at, kObstacle) > 0) entry.limitValue = at;
    }
    entries.push_back(entry);
  };
  // Stops two short of the last column, because the entry's second cell is at `y + 1` and must not
  // be the corner. An opening three cells wide gives two overlapping entries.
  for (int y = 1; y < LastColumn(lot) - 1; ++y) addIfOpen({0, y, PointUseType::UpToDown});
  for (int y = 1; y < LastColumn(lot) - 1; ++y) addIfOpen({LastRow(lot), y, PointUseType::DownToUp});
  // Starts at 2, because the second cell is at `x - 1` and row 0 is the corner.
  for (int x = 2; x < LastRow(lot); ++x) addIfOpen({x, 0, PointUseType::LeftToRight});
  for (int x = 2; x < LastRow(lot); ++x) addIfOpen({x, LastColumn(lot), PointUseType::RightToLeft});
  return entries;
}

std::optional<LotLayout> TryLayout(const Settings& settings, Random& random) {
  return LotMaker(settings, random).Make();
}

}  // namespace Quarvel::LevelGen
