// Checks the challenge files that the build has made.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "puzzles/PuzzleFile.h"
#include "puzzles/PuzzleSet.h"
#include "puzzles/StateGraph.h"

namespace Quarvel::Puzzles {
namespace {

using nlohmann::json;

// The values of a catalogue row's "type" by which Rows sorts puzzles from lots.
constexpr int kPuzzle = 0, kLot = 1;

// A file that is absent leaves the stream with nothing to read, so the parser throws and the test
// fails here instead of going on with empty data.
json Read(const std::string& name) {
  return json::parse(std::ifstream(fmt::format("{}/{}.json", QUARVEL_BUILT_CONTENT, name)));
}

json Read(std::string_view folder, int number) { return Read(fmt::format("{}/lv_{}", folder, number)); }

// Erasing keeps the order of the catalogue, so the entry at index n is the nth puzzle or lot
// counted from 0, the same count that MakePuzzle takes.
std::vector<json> Rows(int type) {
  std::vector<json> rows = Read("ChallengeData/NewChallengeData");
  std::erase_if(rows, [&](const json& row) { return row["type"] != type; });
  return rows;
}

/// Returns whether the limit is in time.
bool ExpectFairMedals(const json& config, int best) {
  const bool timed = config["gamePasslevelType"] == 2;
  const int limit = config[timed ? "time" : "step"];
  const int two = config[timed ? "timeStar2Time" : "stepStar2Step"];
  const int three = config[timed ? "timeStar3Time" : "stepStar3Step"];
  // Three stars must be within reach of the best solution. A timed file gives at least two units
  // of time for each move, so 20 moves need 40 or more.
  EXPECT_GE(three, timed ? 2 * best : best);
  // Without a clock three stars must also stay close to the best: for 20 moves the mark may be at
  // most 23.
  EXPECT_TRUE(timed || three <= best * 1.1 + 1);
  EXPECT_LT(three, two);
  EXPECT_LT(two, limit);
  EXPECT_GE(limit, 1.8 * three);
  return timed;
}

TEST(Challenges, TheCatalogueOpensInGroupsAndEveryWinPays) {
  const json catalogue = Read("ChallengeData/NewChallengeData");
  ASSERT_EQ(catalogue.size(), 120u);
  EXPECT_EQ(Rows(kLot).size(), 60u);
  EXPECT_EQ(Rows(kPuzzle).size(), 60u);
  // Files go by catalogue id and MakePuzzle by place among the puzzles, so the puzzle at place 0
  // lies in the file numbered 4.
  EXPECT_EQ(Rows(kPuzzle).front()["id"], 4);
  EXPECT_EQ(PuzzleFromJson(Read("challenge_levels", 4)), MakePuzzle(0));
  EXPECT_EQ(catalogue[0]["level"], 15);
  int id = 0, level = 0;
  for (const json& row : catalogue) {
    // Ids run from 1 without a gap, while the opening level may repeat, which makes the groups,
    // but may not fall.
    EXPECT_EQ(row["id"], ++id);
    EXPECT_GE(row["level"], level);
    EXPECT_GT(row["getCoin"], row["coin"]);
    level = row["level"];
  }
}

TEST(Challenges, PuzzlesClimbDifferAndCannotBeSpoilt) {
  std::vector<int> lengths;
  std::vector<Puzzle> earlier;
  int timed = 0;
  for (const json& row : Rows(kPuzzle)) {
    SCOPED_TRACE(row["id"]);
    const json file = Read("challenge_levels", row["id"]);
    const Puzzle puzzle = PuzzleFromJson(file);
    ASSERT_EQ(std::ranges::count(puzzle.cars, true, &Car::ambulance), 1);
    // Explore may come back empty, and value() then throws, which fails the test at this puzzle.
    const StateGraph graph = StateGraph::Explore(puzzle).value();
    EXPECT_TRUE(graph.AlwaysWinnable());
    lengths.push_back(graph.MovesToWin(StateGraph::kStart));
    timed += ExpectFairMedals(file["config"], lengths.back());

    // The puzzle joins the list only after this loop. Added sooner, it would be compared with
    // itself and exceed the limit.
    for (const Puzzle& other : earlier) EXPECT_LE(Likeness(puzzle, other), 0.8);
    earlier.push_back(puzzle);
  }
  EXPECT_TRUE(std::ranges::is_sorted(lengths));
  EXPECT_EQ(lengths.front(), 3);
  EXPECT_GE(lengths.back(), 25);
  EXPECT_TRUE(timed >= 10 && timed <= 30);
}

TEST(Challenges, APuzzleComesOutTheSameEachTime) {
  // MakePuzzle runs afresh here and is held against what the build wrote, so a recipe that gave
  // varying results would show up as a difference.
  EXPECT_EQ(PuzzleFromJson(Read("challenge_levels", Rows(kPuzzle)[20]["id"])), MakePuzzle(20));
}

TEST(Challenges, TheBoardStandsInTheMiddleOfItsScenerysLot) {
  const json file = Read("challenge_levels", 4);
  const json& lot = file["envLevelData"]["inLayout"];
  const int left = 17, far = 42;
  EXPECT_EQ(lot["x"], left - 1);
  EXPECT_EQ(lot["y"], far);
  // Each cell takes two units. A board of 6 by 6 gives x 16, y 42, z 29 and w 29.
  EXPECT_EQ(lot["z"], left + 2 * file["mapColumnCount"].get<int>());
  EXPECT_EQ(lot["w"], far - 2 * file["mapRowCount"].get<int>() - 1);
}

TEST(Challenges, LotsOutdoTheLevelAtWhichTheyOpenAndHaveACamera) {
  const std::vector<int> cameras = Read("cameras/challenge")["_keys"];
  int timed = 0;
  for (const json& row : Rows(kLot)) {
    const int id = row["id"];
    SCOPED_TRACE(id);
    const json file = Read("challenge_levels", id);
    // For a lot the length of its stored solution stands as the best, where a puzzle's best comes
    // from searching its graph.
    const std::size_t moves = Read("challenge_solutions", id).size();
    EXPECT_GT(file["allCarNums"], Read("levels", row["level"])["allCarNums"]);
    EXPECT_GT(moves, Read("solutions", row["level"]).size());
    EXPECT_THAT(cameras, testing::Contains(id));
    timed += ExpectFairMedals(file["config"], static_cast<int>(moves));
  }
  EXPECT_TRUE(timed >= 10 && timed <= 30);
}

}  // namespace
}  // namespace Quarvel::Puzzles
