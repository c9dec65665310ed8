// Every position that can be reached from a puzzle's start, and how far each is from a win.
//
// A car slides until a car or the border stops it, so a move cannot always be taken back. The puzzle is won by a slide
// of the ambulance that ends at the exit: not by standing there, nor by passing it.
#pragma once

#include <optional>

#include "puzzles/Puzzle.h"

namespace Quarvel::Puzzles {

enum class Direction { Right, Left, Down, Up };

struct Move {
  int car;  ///< Its index in `Puzzle::cars`, which is its place in the level file.
  Direction direction;

  bool operator==(const Move&) const = default;
};

class StateGraph {
 public:
  static constexpr int kStart = 0;
  static constexpr int kNever = -1;
  static constexpr int kMaxCars = 21;

  /// Nothing when there are more than `maxPositions`. The cars must lie on the board and apart.
  static std::optional<StateGraph> Explore(const Puzzle& puzzle, int maxPositions = 1 << 17);

  int Size() const { return static_cast<int>(m_positions.size()); }
  /// `kNever` for a position that is lost.
  int MovesToWin(int position) const { return m_movesToWin[position]; }
  /// Whether the puzzle stays winnable whatever is played.
  bool AlwaysWinnable() const;
  Puzzle PuzzleAt(int position) const;
  /// A shortest way from the start; empty when there is none.
  std::vector<Move> Solution() const;

 private:
  /// Three bits to a car: how far it stands from the top or left end of its lane.
  using Position = std::uint64_t;

  struct Slide {
    int from, to;
    Move move;
  };
  static constexpr int kWon = -1;  ///< The `to` of a winning slide.

  explicit StateGraph(Puzzle puzzle) : m_puzzle(std::move(puzzle)) {}
  bool FindSlides(int maxPositions);
  void MeasureDistances();

  Puzzle m_puzzle;
  std::vector<Position> m_positions;
  std::vector<Slide> m_slides;
  std::vector<int> m_movesToWin;
};

/// A shortest solution; empty when there is none. Throws for a puzzle too large to search.
std::vector<Move> Solve(const Puzzle& puzzle);

}  // namespace Quarvel::Puzzles
