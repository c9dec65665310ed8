#include "challenges/Challenges.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "levels/CameraFit.h"
#include "levels/Level.h"
#include "puzzles/PuzzleFile.h"
#include "puzzles/PuzzleSet.h"

namespace Quarvel::Challenges {
namespace {

using Levels::ChallengeLimits;
using Levels::Json;

static_assert(kChallengeCount == 2 * Puzzles::kPuzzleCount);

// The game puts the board's left edge at x = 17 and its far edge at z = 42, at two units to a cell. The scenery's lot
// is one unit larger all round, which holds the board's border.
constexpr int kBoardUnits = 2 * Puzzles::kBoardSide;
constexpr Levels::Cell kBoardCorner{17, 42 - kBoardUnits};
constexpr int kBoardMargin = 1;

constexpr int kSecondsPerSlide = 2;
constexpr int kSecondsToSettle = 4;

/// Three medals forgive one move in ten; one medal allows `slack` times the best and more.
ChallengeLimits StepLimits(int best, int slack) {
  return {ChallengeLimits::kSteps, best * slack + 10, best * (slack + 1) / 2 + 3, best + std::max(1, best / 10)};
}

ChallengeLimits TimeLimits(int brisk, int slack) {
  constexpr int kRounding = 10;
  return {ChallengeLimits::kTime, (brisk * slack / kRounding + 4) * kRounding, brisk * (slack + 1) / 2 + 5, brisk};
}

// A puzzle is found by trial and error, where a lot is mostly read off at sight.
constexpr int kLotSlack = 2;
constexpr int kPuzzleSlack = 3;

Json LotFile(const Entry& entry, const Levels::Level& lot) {
  const ChallengeLimits limits =
      entry.timed ? TimeLimits(lot.SafeSeconds(), kLotSlack) : StepLimits(lot.SolutionLength(), kLotSlack);
  return Levels::LevelRecord(lot.layout, entry.id, {.challenge = limits});
}

Json PuzzleFile(const Entry& entry, const Puzzles::Puzzle& puzzle) {
  const int best = Puzzles::ShortestSolution(entry.index);
  Json file = Puzzles::ToJson(puzzle);
  file["config"] =
      Levels::ConfigRecord(entry.timed ? TimeLimits(best * kSecondsPerSlide + kSecondsToSettle, kPuzzleSlack)
                                       : StepLimits(best, kPuzzleSlack));
  file["envLevelData"] =
      Levels::BareLotRecord(Levels::Cell{kBoardUnits + 2 * kBoardMargin}, kBoardCorner - kBoardMargin);
  return file;
}

std::string PathOf(std::string_view folder, int id) { return fmt::format("{}/lv_{}.json", folder, id); }

}  // namespace

void MakeChallenges(const Output& output) {
  Json catalogue;
  std::map<int, Vec3> cameras;
  const std::vector<Puzzles::Puzzle> puzzles = Puzzles::MakePuzzles();
  for (const Entry& entry : Catalogue()) {
    catalogue.push_back(CatalogueRecord(entry));
    if (entry.kind == Kind::Puzzle) {
      output(PathOf("challenge_levels", entry.id), PuzzleFile(entry, puzzles[entry.index]).dump());
      continue;
    }
    const Levels::Level lot = Levels::MakeChallengeLot(entry.id, entry.level);
    cameras[entry.id] = Levels::CameraPosition(lot.layout, Levels::LotKind::kChallenge);
    output(PathOf("challenge_levels", entry.id), LotFile(entry, lot).dump());
    output(PathOf("challenge_solutions", entry.id), Levels::SolutionRecord(lot).dump());
  }
  output("cameras/challenge.json", Levels::CameraTableRecord(cameras).dump());
  output("ChallengeData/NewChallengeData.json", catalogue.dump());
}

}  // namespace Quarvel::Challenges
