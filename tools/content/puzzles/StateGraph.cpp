/*
 * Searches forwards from a puzzle's start for the positions it can reach, then measures distances
 * backwards from the wins. A position is one integer that holds the cars' offsets in their lanes.
 * `Lane` works out the covered cells beforehand, so that a slide is tested with bit masks, and
 * `Numbering` gives equal positions the same number. `FindSlides` must finish before
 * `MeasureDistances`, and it leaves the slides ordered by starting position, which `Solution`
 * relies on.
 */
#include "puzzles/StateGraph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <utility>

namespace Quarvel::Puzzles {
namespace {

// At three bits each, 21 cars take 63 of the 64 bits. The mask in `OffsetIn` matches this width
// when `kMaxSide` is 8.
constexpr int kOffsetBits = 3;

int OffsetIn(std::uint64_t position, int car) {
  return static_cast<int>(position >> (car * kOffsetBits) & (kMaxSide - 1));
}

// Flips just the bits that differ and leaves the other cars alone: from offset 2 to 5 the mask is
// 7, and 2 ^ 7 is 5.
std::uint64_t WithOffset(std::uint64_t position, int car, int offset) {
  return position ^ static_cast<std::uint64_t>(OffsetIn(position, car) ^ offset) << (car * kOffsetBits);
}

// A vertical car's `row` is its lowest cell: with row 4 and height 3 it covers rows 2 to 4, so its
// offset is 2.
int OffsetOf(const Car& car) { return car.Vertical() ? car.row - car.height + 1 : car.column; }

Car MovedTo(Car car, int offset) {
  (car.Vertical() ? car.row : car.column) += offset - OffsetOf(car);
  return car;
}

/// The places that one car can take, by offset.
struct Lane {
  Lane(const Puzzle& puzzle, const Car& car)
      : last(car.Vertical() ? puzzle.rows - car.height : puzzle.columns - car.width), vertical(car.Vertical()) {
    for (int offset = 0; offset <= last; ++offset) {
      const Car moved = MovedTo(car, offset);
      covered[offset] = moved.Covered();
      // The right end has to be on the exit: width 2 and exit column 5 give offset 4. Other cars
      // keep -1, which no stop can equal.
      if (car.ambulance && moved.row == puzzle.exitRow && moved.column + car.width - 1 == puzzle.exitColumn)
        exit = offset;
    }
  }

  /// Where a slide ends; `step` is 1 or -1.
  int Stop(int offset, int step, Cells others) const {
    // `others` must leave out the car's own cells, or the car would block itself.
    const int end = step > 0 ? last : 0;
    while (offset != end && !(covered[offset + step] & others)) offset += step;
    return offset;
  }

  Direction Towards(int step) const {
    if (vertical) return step > 0 ? Direction::Down : Direction::Up;
    return step > 0 ? Direction::Right : Direction::Left;
  }

  int last;
  bool vertical;
  int exit = -1;
  std::array<Cells, kMaxSide> covered{};
};

/// Numbers positions in the order in which they are met. Open addressing: the generator spends its time here.
class Numbering {
 public:
  // Twice the capacity keeps free slots in the table, so a probe always ends. The power of two
  // lets a mask stand in for a division.
  Numbering(std::vector<std::uint64_t>& positions, std::size_t capacity)
      : m_positions(positions), m_slots(std::bit_ceil(capacity * 2), kFree) {}

  int operator()(std::uint64_t position) {
    for (std::size_t hash = position * 0x9E3779B97F4A7C15ULL >> 40;; ++hash) {
      int& number = m_slots[hash & (m_slots.size() - 1)];
      if (number == kFree) {
        number = static_cast<int>(m_positions.size());
        m_positions.push_back(position);
      }
      if (m_positions[number] == position) return number;
    }
  }

 private:
  static constexpr int kFree = -1;
  std::vector<std::uint64_t>& m_positions;
  std::vector<int> m_slots;
};

}  // namespace

std::optional<StateGraph> StateGraph::Explore(const Puzzle& puzzle, int maxPositions) {
  StateGraph graph(puzzle);
  if (std::ssize(puzzle.cars) > kMaxCars || !graph.FindSlides(maxPositions)) return std::nullopt;
  graph.MeasureDistances();
  return graph;
}

bool StateGraph::FindSlides(int maxPositions) {
  const int carCount = static_cast<int>(m_puzzle.cars.size());
  std::vector<Lane> lanes;
  Position start = 0;
  for (int car = 0; car < carCount; ++car) {
    lanes.emplace_back(m_puzzle, m_puzzle.cars[car]);
    start = WithOffset(start, car, OffsetOf(m_puzzle.cars[car]));
  }
  // The limit is tested before a position is expanded, and one expansion can add two positions per
  // car, hence the spare room.
  Numbering numberOf(m_positions, maxPositions + 2 * kMaxCars);
  // The list grows while the loop walks it, which makes this a breadth-first search. The start is
  // numbered first and so becomes `kStart`.
  for (int from = numberOf(start); from < Size(); ++from) {
    if (Size() > maxPositions) return false;
    const Position position = m_positions[from];
    Cells taken = 0;
    for (int car = 0; car < carCount; ++car) taken |= lanes[car].covered[OffsetIn(position, car)];
    for (int car = 0; car < carCount; ++car) {
      const Lane& lane = lanes[car];
      const int offset = OffsetIn(position, car);
      for (const int step : {1, -1}) {
        const int stop = lane.Stop(offset, step, taken ^ lane.covered[offset]);
        if (stop == offset) continue;
        // A winning slide gets no position of its own, so nothing is searched beyond it.
        const int to = stop == lane.exit ? kWon : numberOf(WithOffset(position, car, stop));
        m_slides.push_back({from, to, {car, lane.Towards(step)}});
      }
    }
  }
  return true;
}

void StateGraph::MeasureDistances() {
  // The slides that lead to each position, as linked lists.
  std::vector<int> firstInto(Size(), kNever), nextInto(m_slides.size());
  std::vector<int> queue;
  m_movesToWin.assign(Size(), kNever);
  const auto reach = [&](int position, int moves) {
    if (m_movesToWin[position] != kNever) return;
    m_movesToWin[position] = moves;
    queue.push_back(position);
  };
  // Positions one slide from a win are all queued before the walk back begins, so the first
  // distance a position receives is its shortest.
  for (int index = 0; index < std::ssize(m_slides); ++index) {
    const Slide& slide = m_slides[index];
    if (slide.to == kWon) {
      reach(slide.from, 1);
    } else {
      // The slide becomes the head of its target's list, with the old head linked behind it.
      nextInto[index] = std::exchange(firstInto[slide.to], index);
    }
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int position = queue[head];
    for (int index = firstInto[position]; index != kNever; index = nextInto[index]) {
      reach(m_slides[index].from, m_movesToWin[position] + 1);
    }
  }
}

bool StateGraph::AlwaysWinnable() const { return std::ranges::count(m_movesToWin, kNever) == 0; }

Puzzle StateGraph::PuzzleAt(int position) const {
  Puzzle puzzle = m_puzzle;
  int index = 0;
  for (Car& car : puzzle.cars) car = MovedTo(car, OffsetIn(m_positions[position], index++));
  return puzzle;
}

std::vector<Move> StateGraph::Solution() const {
  std::vector<Move> moves;
  for (int position = kStart, left = MovesToWin(kStart); left > 0; --left) {
    const auto slides = std::ranges::equal_range(m_slides, position, {}, &Slide::from);
    // A position with `left` moves to go has a slide to one with `left - 1`, so this finds one.
    // `kWon` is tested first because -1 is not an index.
    const Slide& best = *std::ranges::find(
        slides, left - 1, [&](const Slide& slide) { return slide.to == kWon ? 0 : MovesToWin(slide.to); });
    moves.push_back(best.move);
    position = best.to;
  }
  return moves;
}

std::vector<Move> Solve(const Puzzle& puzzle) {
  const auto graph = StateGraph::Explore(puzzle);
  if (!graph) throw std::runtime_error("the puzzle is too large to solve");
  return graph->Solution();
}

}  // namespace Quarvel::Puzzles
