// The grid puzzle's board and cars, reached as the touch and the level's loader reach them, in the running game.
#include "PuzzleTest.h"

namespace Quarvel {
namespace {

using Hrd::HrdCar;
using Hrd::HrdLevel;

class PuzzleBoardTest : public PuzzleTest {
 protected:
  // Searches by id, not by position in the list. An unknown id throws, which fails the test with
  // the id in the message instead of going on with a wrong car.
  static HrdCar& Car(int id) {
    for (const Handle<HrdCar>& car : Puzzle().Level().Cars()) {
      if (car->Id() == id) return *car;
    }
    throw std::out_of_range(fmt::format("there is no car {}", id));
  }

  /// The board's values as a picture, with a mark for each value.
  static std::vector<std::string> Picture(const std::map<int, char>& marks) {
    // Returns one string per row, row 0 first. A free cell is a dot, and a value without a mark
    // becomes '?', so an unexpected value shows up in the comparison instead of passing as free.
    const HrdLevel& board = Puzzle().Level();
    std::vector<std::string> rows;
    for (int row = 0; row < board.LevelInfo().mapRowCount; ++row) {
      std::string& line = rows.emplace_back();
      for (int column = 0; column < board.LevelInfo().mapColumnCount; ++column) {
        const int value = board.GetValue({row, column});
        line += value == HrdLevel::kFree ? '.' : marks.contains(value) ? marks.at(value) : '?';
      }
    }
    return rows;
  }
};

TEST_F(PuzzleBoardTest, EachWayTellsWhetherASlideBeganAndOnlyASlideCostsAStep) {
  Enter(kBlocked, Steps(20));
  using Way = bool (HrdCar::*)();
  // The rows build on each other: B can reach column 4 only because A has moved down to rows 3 to
  // 5 by then. Reordering them changes the expected cells.
  const struct {
    int car = 0;
    Way way = nullptr;
    bool slides = false;
    Cell ends;
  } kMoves[] = {
      {kAmbulance, &HrdCar::RightToLeft, false, {2, 0}},  // Against the border.
      {kAmbulance, &HrdCar::LeftToRight, true, {2, 1}},   // Up to A.
      {kAmbulance, &HrdCar::LeftToRight, false, {2, 1}},  // Against A.
      {kA, &HrdCar::DownToUp, true, {2, 3}},
      {kA, &HrdCar::DownToUp, false, {2, 3}},
      {kA, &HrdCar::UpToDown, true, {5, 3}},
      {kA, &HrdCar::UpToDown, false, {5, 3}},
      {kB, &HrdCar::RightToLeft, false, {0, 0}},
      {kB, &HrdCar::LeftToRight, true, {0, 4}},  // Over the cells that A has left.
  };
  int steps = 20;
  for (const auto& move : kMoves) {
    // The pointer difference is the row's index in the table, which holds only while the loop
    // takes each row by reference.
    SCOPED_TRACE(&move - kMoves);
    EXPECT_EQ((Car(move.car).*move.way)(), move.slides);
    Settle();
    Drive().Frames(2);
    EXPECT_EQ(CellOf(move.car), move.ends);
    // Four of the nine moves slide, so the count goes from 20 to 16; the refused ones leave it
    // alone.
    if (move.slides) --steps;
    EXPECT_EQ(TextAt("m_objPackStep"), fmt::format("步数:{}", steps));
  }
}

TEST_F(PuzzleBoardTest, DuringTheTutorialOnlyTheCarItPointsAtSlides) {
  constexpr int kBystander = 3, kFirstStepsCar = 1;
  StartGame();
  Enter(Hrd::HrdGame::kTutorialLevel);
  ASSERT_TRUE(Puzzle().inTutorial);
  EXPECT_FALSE(Car(kBystander).LeftToRight()) << "it has free cells ahead";
  Settle();
  EXPECT_EQ(CellOf(kBystander), (Cell{0, 0}));
  EXPECT_EQ(TimesPlayed("fx_ThrustCar"), 0) << "a refusal is no bump";

  EXPECT_TRUE(Car(kFirstStepsCar).DownToUp());
  Settle();
  EXPECT_EQ(CellOf(kFirstStepsCar), (Cell{1, 2}));
}

TEST_F(PuzzleBoardTest, ACarStandsWhereItsFileSaysAndWritesItsCellsFromTheCellItIsGiven) {
  Enter(kBlocked, Steps(20));
  const HrdLevel& board = Puzzle().Level();
  // Board units: a cell is 1 square, row 0 the far one, and up is +z.
  const std::pair<int, Vec3> kCentres[] = {{kAmbulance, {1, 0, -1.5f}}, {kA, {3.5f, 0, -1.5f}}, {kB, {1, 0, 0.5f}}};
  // The centre is x = column + width / 2 and z = height / 2 - row. A stands at {3, 3}, 1 wide and
  // 3 high: x = 3.5 and z = 1.5 - 3 = -1.5.
  for (const auto& [car, centre] : kCentres) {
    SCOPED_TRACE(car);
    EXPECT_LT(glm::distance(HrdLevel::GetCarPosition(board.LevelInfo().carLst.at(car)), centre), 1e-5f);
    EXPECT_LT(glm::distance(Car(car).GetNode().LocalPosition(), centre), 1e-5f);
  }
  EXPECT_LT(glm::distance(HrdLevel::GetCarPosition(Cell{5, 3}, 1, 3), Vec3{3.5f, 0, -3.5f}), 1e-5f);
  EXPECT_LT(glm::distance(HrdLevel::GetCarPosition(Cell{5, 4}, 2, 1), Vec3{5, 0, -4.5f}), 1e-5f);

  // The cars' marks are looked up on the board before anything is written, so the test depends on
  // no particular car value. 1 and 2 stand for the values written below.
  const std::map<int, char> marks{{board.GetValue(CellOf(kAmbulance)), '#'},
                                  {board.GetValue(CellOf(kA)), 'A'},
                                  {board.GetValue(CellOf(kB)), 'B'},
                                  {1, 'x'},
                                  {2, 'y'}};
  // An upright car's cell is its lowest one, so from {5, 0} A fills rows 5, 4 and 3 of column 0. A
  // lying car's cell is its leftmost, so B fills columns 4 and 5.
  Car(kA).SetCarValue({5, 0}, 1);  // Upwards, over its whole length.
  Car(kB).SetCarValue({5, 4}, 2);  // Rightwards.
  // The cars' former cells keep their values: SetCarValue only writes the new ones, and clearing
  // the old ones is left to its caller.
  EXPECT_THAT(Picture(marks), testing::ElementsAreArray(Words("BB.... ...A.. ##.A.. x..A.. x..... x...yy")));
  EXPECT_EQ(CellOf(kA), (Cell{3, 3})) << "the car itself stays";
}

}  // namespace
}  // namespace Quarvel
