// The game's grid puzzles, easiest first. Each comes from its own fixed seed, and none can be played into a dead end.
#pragma once

#include "puzzles/Puzzle.h"

namespace Quarvel::Puzzles {

inline constexpr int kPuzzleCount = 60;
/// Rows and columns of every board. The scene's camera and lot are laid out for this size.
inline constexpr int kBoardSide = 6;

/// The number of moves in the shortest solution of the puzzle at `index`.
int ShortestSolution(int index);

/// One puzzle, without regard to the others; index 0 is the tutorial. Each `attempt` gives a different one.
Puzzle MakePuzzle(int index, int attempt = 0);

/// All of them, no two alike. Takes a few seconds of processor time.
std::vector<Puzzle> MakePuzzles();

}  // namespace Quarvel::Puzzles
