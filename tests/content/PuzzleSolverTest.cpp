#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "puzzles/PuzzleFile.h"
#include "puzzles/PuzzleSet.h"
#include "puzzles/StateGraph.h"

namespace Quarvel::Puzzles {
namespace {

using enum Direction;
using testing::ElementsAre;

Car Ambulance(int row, int column) { return {row, column, 2, 1, true}; }

TEST(PuzzleSolver, ClearsTheWayByTheFewestSlides) {
  // The lorry in the ambulance's way can only go down, and there a car must first make room.
  const Puzzle puzzle{6, 6, 2, 5, {Ambulance(2, 0), {2, 4, 1, 3}, {4, 4, 2, 1}}};
  EXPECT_THAT(Solve(puzzle), ElementsAre(Move{2, Left}, Move{1, Down}, Move{0, Right}));
}

TEST(PuzzleSolver, OnlyASlideOfTheAmbulanceThatEndsAtTheExitWins) {
  EXPECT_THAT(Solve({6, 6, 2, 5, {Ambulance(2, 4), {0, 0, 2, 1}}}), ElementsAre(Move{0, Left}, Move{0, Right}));
  EXPECT_THAT(Solve({6, 6, 2, 3, {Ambulance(2, 0)}}), ElementsAre()) << "it cannot stop half-way";
  EXPECT_THAT(Solve({6, 6, 2, 1, {Ambulance(2, 3)}}), ElementsAre(Move{0, Left}));
  EXPECT_THAT(Solve({6, 6, 3, 5, {Ambulance(2, 0)}}), ElementsAre());
}

TEST(PuzzleSolver, KnowsAPuzzleThatCannotBeWon) {
  // On a board this low the lorry stands in the ambulance's row wherever it goes.
  const auto graph = StateGraph::Explore({4, 6, 2, 5, {Ambulance(2, 0), {2, 4, 1, 3}}});
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->Size(), 4);
  EXPECT_FALSE(graph->AlwaysWinnable());
  EXPECT_THAT(graph->Solution(), ElementsAre());
}

TEST(PuzzleSolver, NoMoveThatTheTutorialPermitsSpoilsIt) {
  const Puzzle tutorial = MakePuzzle(0);
  EXPECT_TRUE(StateGraph::Explore(tutorial)->AlwaysWinnable());
  EXPECT_THAT(std::span(tutorial.cars).first(3), ElementsAre(Ambulance(2, 0), Car{3, 2, 1, 2}, Car{2, 4, 1, 3}));
  // The first car may go either way; then the second has one way to go, and the ambulance drives out.
  for (const int row : {1, 5}) {
    Puzzle puzzle = tutorial;
    puzzle.cars[1].row = row;
    EXPECT_THAT(Solve(puzzle), ElementsAre(Move{2, Down}, Move{0, Right}));
  }
}

TEST(PuzzleLikeness, SeesThroughMovedCarsAndMirrors) {
  const Puzzle puzzle{6, 6, 2, 5, {Ambulance(2, 0), {2, 4, 1, 3}, {4, 4, 2, 1}}};
  EXPECT_EQ(Likeness(puzzle, {6, 6, 3, 5, {Ambulance(3, 1), {1, 0, 2, 1}, {5, 4, 1, 3}}}), 1);
  EXPECT_EQ(Likeness(puzzle, {6, 6, 2, 5, {Ambulance(2, 0), {2, 3, 1, 3}, {4, 4, 2, 1}, {0, 0, 2, 1}}}), 0.5);
}

TEST(PuzzleFile, KeepsThePuzzleAndRefusesCarsWithoutRoom) {
  const Puzzle puzzle{5, 6, 2, 5, {Ambulance(2, 0), {1, 2, 1, 2}, {4, 0, 2, 1}, {2, 4, 1, 3}, {3, 1, 3, 1}}};
  const nlohmann::json file = ToJson(puzzle);
  EXPECT_EQ(PuzzleFromJson(file), puzzle);
  for (int car = 0; car < 5; ++car) EXPECT_EQ(file["carLst"][car]["valueFromTMX"], 64 + car);

  for (const int row : {0, 3, 5}) {
    nlohmann::json spoilt = file;
    spoilt["carLst"][1]["rowIndex"] = row;
    EXPECT_THROW(PuzzleFromJson(spoilt), std::runtime_error) << row;
  }
}

}  // namespace
}  // namespace Quarvel::Puzzles
