#include "puzzles/PuzzleSet.h"

#include <algorithm>
#include <future>
#include <stdexcept>

#include "engine/base/Random.h"
#include "puzzles/StateGraph.h"

namespace Quarvel::Puzzles {
namespace {

constexpr std::uint64_t kSeed = 0xA3B0;
constexpr int kFewestMoves = 3;
constexpr int kMostMoves = 26;
constexpr int kFewestCars = 6;
constexpr int kMostCars = 13;
constexpr int kMaxPositions = 700;  ///< Looser boards are slow to search and seldom hard.
constexpr int kPatience = 800;      ///< Changes without progress before a climb is given up.
constexpr int kPlacingTries = 100;
constexpr int kMaxClimbs = 500;
constexpr double kMostLikeness = 0.8;
constexpr float kLongCarShare = 0.25f;

/// The tutorial points at the second car, the third and the ambulance, by the cells where they start.
Puzzle Tutorial() {
  return {kBoardSide,
          kBoardSide,
          2,
          kBoardSide - 1,
          {{2, 0, 2, 1, true}, {3, 2, 1, 2}, {2, 4, 1, 3}, {0, 0, 2, 1}, {5, 0, 1, 2}, {5, 5, 1, 2}}};
}

/// The ambulance has its lane to itself, and no lane is so full that its cars can never move.
bool SuitsItsLane(const Puzzle& puzzle, const Car& car) {
  int filled = car.width * car.height;
  for (const Car& other : puzzle.cars) {
    if (other.Vertical() != car.Vertical() || (car.Vertical() ? other.column != car.column : other.row != car.row))
      continue;
    if (other.ambulance) return false;
    filled += other.width * other.height;
  }
  return filled < kBoardSide;
}

struct Candidate {
  Puzzle puzzle;
  int moves = 0;  ///< 0 when the puzzle is of no use.
};

/// Climbs towards a puzzle of an exact length: changes a car or two, plays the result out to its hardest position, and
/// keeps that unless it is easier than before.
class Climber {
 public:
  Climber(std::uint64_t seed, int moves, int cars) : m_random(seed), m_moves(moves), m_cars(cars) {}

  Puzzle Find() {
    for (int climb = 0; climb < kMaxClimbs; ++climb) {
      const Candidate top = Climb();
      if (top.moves == m_moves) return top.puzzle;
    }
    throw std::runtime_error("no grid puzzle of the wanted length was found");
  }

 private:
  Candidate Climb() {
    const int exitRow = m_random.Int(kBoardSide / 2 - 1, kBoardSide / 2);
    Candidate best{{kBoardSide, kBoardSide, exitRow, kBoardSide - 1, {{exitRow, 0, 2, 1, true}}}};
    for (int idle = 0; idle < kPatience && best.moves < m_moves; ++idle) {
      Candidate next = Hardest(Changed(best.puzzle));
      if (next.moves > best.moves) idle = 0;
      if (next.moves >= best.moves) best = std::move(next);
    }
    return best;
  }

  Puzzle Changed(Puzzle puzzle) {
    for (int count = m_random.Int(1, 2); count > 0 && puzzle.cars.size() > 1; --count) {
      puzzle.cars.erase(puzzle.cars.begin() + m_random.Int(1, static_cast<int>(puzzle.cars.size()) - 1));
    }
    for (int tries = 0; tries < kPlacingTries && std::ssize(puzzle.cars) < m_cars; ++tries) {
      const Car car = RandomCar();
      if (puzzle.HasRoomFor(car) && SuitsItsLane(puzzle, car)) puzzle.cars.push_back(car);
    }
    return puzzle;
  }

  Car RandomCar() {
    Car car{m_random.Int(0, kBoardSide - 1), m_random.Int(0, kBoardSide - 1)};
    const int length = m_random.Chance(kLongCarShare) ? 3 : 2;
    (m_random.Chance(0.5f) ? car.width : car.height) = length;
    return car;
  }

  Candidate Hardest(const Puzzle& puzzle) const {
    const auto graph = StateGraph::Explore(puzzle, kMaxPositions);
    if (!graph || !graph->AlwaysWinnable()) return {puzzle};
    int hardest = StateGraph::kStart, most = 0;
    for (int position = 0; position < graph->Size(); ++position) {
      const int moves = graph->MovesToWin(position);
      if (moves > most && moves <= m_moves) {
        hardest = position;
        most = moves;
      }
    }
    return {graph->PuzzleAt(hardest), most};
  }

  Random m_random;
  int m_moves;
  int m_cars;
};

/// From `first` at the first puzzle to `last` at the last, in even steps.
int Ramp(int index, int first, int last) { return first + (index * (last - first + 1)) / kPuzzleCount; }

}  // namespace

int ShortestSolution(int index) { return Ramp(index, kFewestMoves, kMostMoves); }

Puzzle MakePuzzle(int index, int attempt) {
  if (index == 0) return Tutorial();
  // The boards fill up over the first half of the set: long solutions need crowded ones.
  const int cars = std::min(Ramp(2 * index, kFewestCars, kMostCars), kMostCars - index % 2);
  return Climber(kSeed + index + static_cast<std::uint64_t>(attempt) * kPuzzleCount, ShortestSolution(index), cars)
      .Find();
}

std::vector<Puzzle> MakePuzzles() {
  std::vector<std::future<Puzzle>> firstAttempts;
  firstAttempts.reserve(kPuzzleCount);
  for (int index = 0; index < kPuzzleCount; ++index) {
    firstAttempts.push_back(std::async(std::launch::async, MakePuzzle, index, 0));
  }
  // Hard boards are rare enough for two climbs to end on the same one.
  std::vector<Puzzle> puzzles;
  for (int index = 0; index < kPuzzleCount; ++index) {
    Puzzle puzzle = firstAttempts[index].get();
    const auto tooAlike = [&](const Puzzle& other) { return Likeness(puzzle, other) > kMostLikeness; };
    for (int attempt = 1; std::ranges::any_of(puzzles, tooAlike); ++attempt) puzzle = MakePuzzle(index, attempt);
    puzzles.push_back(std::move(puzzle));
  }
  return puzzles;
}

}  // namespace Quarvel::Puzzles
