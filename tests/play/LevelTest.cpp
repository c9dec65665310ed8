/*
 * Plays levels from swipe to win or loss and checks what the player sees, what is stored and what
 * the lot holds. Tests enter a lot drawn as text or a numbered level, swipe cars, then wait on
 * conditions instead of fixed frames. Handles turn empty once their object is gone, which is how
 * the tests notice that a car, arrow or old lot has left. Leaving and returning passes through the
 * save, so those tests compare the lot, steps, clock and coins on both sides of the scene change.
 * Several tests overwrite a level's JSON file to see how the builder copes with it.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "levels/Picture.h"
#include "play/CameraAdapter.h"
#include "play/GateTriggers.h"
#include "play/LotBuilder.h"
#include "play/Scenery.h"
#include "screens/level/HomePanel.h"
#include "screens/level/LevelMgr.h"
#include "support/LotTest.h"

namespace Quarvel {
namespace {

// Rows run from the top down while cells count from the bottom, so A is the car at (1, 1), B at
// (11, 1) and C at (1, 5). A driven to the right runs into B as long as B is parked.
constexpr std::string_view kThreeCars = R"(..............
                                           .CCCCC........
                                           .CCCCC........
                                           ..............
                                           |..........BB.
                                           |AAAA......BB.
                                           |AAAA......BB.
                                           ..............)";
constexpr std::string_view kOneCar = R"(.....
                                        .AAA.
                                        .AAA.
                                        .....)";

class LevelTest : public LotTest {
 protected:
  static DataMgr& Data() { return *DataMgr::Instance; }
  static HomePanel& Home() { return *HomePanel::Instance; }

  // A car has to stand at exactly this z, since the search compares floats for equality and its
  // result is dereferenced directly.
  static Handle<Car> CarAtZ(float z) {
    const std::vector<Car*> cars = TheLot().Cars();
    return *std::ranges::find(cars, z, [](const Car* car) { return car->Position().z; });
  }

  /// As a visit to the city does; `linger` is the time that the scene takes to go.
  void LeaveAndComeBack(double linger = 0) {
    // The save comes first, so whatever happens in the lot during the linger is not part of it.
    Home().SaveAllCar();
    Wait(linger);
    // Without the old handle the wait below would be met at once by the lot that is being left.
    const Handle<Lot> old = Lot::Current();
    SceneMgr::Instance->ToMainScene();
    WaitUntil([&] { return !old && Lot::Current(); });
    Uncover();
  }
};

TEST_F(LevelTest, TheTutorialLeadsANewPlayerToTheFirstWin) {
  // From a swipe until the car has turned onto the road.
  constexpr double kToTheRoad = 1.5;
  StartInMainScene();
  EXPECT_FALSE(Shows("ArrowPop")) << "not before the camera has arrived";
  Uncover();
  EXPECT_FALSE(CanPress("removeCarBtn"));
  // The arrow points at the car at 37 first, so this swipe must be refused and leave all 20 steps.
  Swipe(CarAtZ(40), kDownwards);
  EXPECT_TRUE(HasText("步数:20")) << "only the car under the arrow moves";

  for (const auto& [z, direction] :
       {std::pair{37.0f, kRightwards}, {40, kDownwards}, {41, kRightwards}, {38, kUpwards}}) {
    const Handle<Car> car = CarAtZ(z);
    const Handle<Node> arrow = NodeAt("ArrowPop");
    // The arrow sits on the canvas and the car in the world, so both are brought to screen points
    // and may differ by less than one unit.
    EXPECT_LT(glm::distance(View::Flipped(Canvas::ToScreen(arrow->Position())), PointOf(car->Position())), 1);
    // The lot's z becomes the screen's y. A dot product above 0.99 allows about 8 degrees of
    // error.
    EXPECT_GT(glm::dot(arrow->At("Arrow").Up(), Vec3{direction.x, direction.z, 0}), 0.99f);
    Swipe(car, direction);
    // The arrow goes as the car turns onto the road, the last one's too, though the win has stored the next level.
    WaitUntil([&] { return !arrow; }, kToTheRoad);
  }
  EXPECT_FALSE(Shows("ArrowPop"));
  EXPECT_EQ(Pref("LevelSign"), 2);
  // Cars still being left here shows that the win was stored when the last car took to the road,
  // not when it was counted off.
  ASSERT_GT(TheLot().CarsLeft(), 0);
  // The tasks count the cars still on the road with the win, in the save.
  const nlohmann::json tasks = nlohmann::json::parse(Pref<std::string>("Pref_Task"));
  for (const char* period : {"dailyTaskVO", "weeklyTaskVO"}) {
    EXPECT_EQ(tasks[period]["smallCar"], 1) << period;
    EXPECT_EQ(tasks[period]["midCar"], 3) << period;
  }

  WaitUntil([] { return TheLot().CarsLeft() == 0; });
  EXPECT_EQ(Data().GetWinningStreakMax(), 1);
  EXPECT_EQ(Data().GetDailyTaskValue(0), 1);
  EXPECT_EQ(Data().GetDailyTaskValue(1), 3);
  EXPECT_FALSE(NodeAt("RefreshBtn").Require<Button>().interactable);
  const Handle<Node> ribbon = NodeAt("ColorRibborn");
  // WaitUntil returns the seconds it took, so this measures how long the ribbon stays after the
  // last car has been counted off.
  EXPECT_NEAR(WaitUntil([&] { return !ribbon; }), 1.6, 0.05);
  WaitUntil([] { return NodeAt("RefreshBtn").Require<Button>().interactable; });
}

TEST_F(LevelTest, RebuildingLeavesNothingOfTheLotBeforeAndBeginsTheTutorialAnew) {
  EnterLevel(1);
  // Taken on the untouched lot, this is the count that two rebuilds in a row must come back to.
  const int nodes = World::NodeCount();
  // This moves the tutorial on to its second car, so that starting anew can be told from carrying
  // on.
  Swipe(CarAtZ(37), kRightwards);
  Wait(1.5);
  Press("RefreshBtn");
  // Again in mid-flight: the first flight must not arrive.
  Wait(0.7);
  LevelMgr::Instance->RefreshLevel();
  // The second is counted from the latest rebuild. Had the first flight arrived as well, the arrow
  // would have shown after 1 - 0.7 = 0.3 seconds.
  EXPECT_NEAR(WaitForScreen("ArrowPop"), 1, 0.05);
  Wait(1);
  EXPECT_EQ(World::NodeCount(), nodes);
  EXPECT_TRUE(CarAtZ(37)->courseAlive && !CarAtZ(40)->courseAlive);
  EXPECT_TRUE(HasText("时间:03:00") && HasText("步数:20"));
  EXPECT_FALSE(CanPress("RefreshBtn"));
}

TEST_F(LevelTest, TheClockRunsFromTheFirstDragHoldsWhilePausedAndLoses) {
  EnterLot(kThreeCars, {.time = 65, .walk = 9});
  Wait(5);
  EXPECT_TRUE(HasText("时间:01:05") && HasText("关卡 2"));
  // Five seconds have passed with the clock still at 01:05; only this drag sets it going.
  Drive().Drag({360, 900}, {400, 900});
  // 65 - 10.1 leaves 54.9, which may read as 54 or 55 depending on when the second ticks over.
  Wait(10.1);
  EXPECT_THAT(Home().nowTime, testing::AnyOf(54, 55));
  const int held = Home().nowTime;
  Home().StopGame();
  Wait(10);
  Home().NextGame();
  // The ten paused seconds must not count: the loss comes after the held time, not ten seconds
  // sooner. The limit of 60 leaves room for the roughly 55 seconds that remain.
  EXPECT_NEAR(WaitUntil([&] { return !losses.empty(); }, 60), held, 1);
  Wait(3);
  ASSERT_EQ(losses.size(), 1);
  EXPECT_EQ(losses[0].type, FailType::NoTime);

  losses[0].revive();
  EXPECT_TRUE(HasText("时间:00:30"));
  EXPECT_NEAR(WaitUntil([&] { return losses.size() == 2; }, 31), 30, 0.05);
}

TEST_F(LevelTest, TheLastStepLosesOnceItsCarHasStopped) {
  EnterLot(kThreeCars, {.time = 60, .walk = 1});
  const Handle<Car> car = CarAt(1, 1);
  Swipe(car, kRightwards);
  // The only step went to the first car, so this swipe must leave its car parked.
  Swipe(CarAt(1, 5), kLeftwards);
  EXPECT_EQ(TheLot().GetAllInParkCar(), 3) << "no move without a step";
  WaitUntil([&] { return !losses.empty(); });
  // Checked in the moment the loss is raised, this shows that the loss waited for the car to stop.
  EXPECT_FALSE(car->isMove);
  EXPECT_EQ(losses[0].type, FailType::NoWalk);
  losses[0].revive();
  EXPECT_TRUE(HasText("步数:3"));

  // Steps that are bought while the last car still drives avert the loss.
  Home().nowWalk = 1;
  // The car has to rest before it can spend the single step set above.
  WaitForRest();
  Swipe(car, kLeftwards);
  Home().AddWalk(5);
  Wait(3);
  EXPECT_EQ(losses.size(), 1);
}

TEST_F(LevelTest, AnAttemptEndsOnce) {
  EnterLot(kOneCar);
  Swipe(CarAt(1, 1), kRightwards);
  // Giving up while the car drives out must keep its departure from counting as a win, so the
  // level stays the same.
  TheLot().GiveUp();
  WaitUntil([] { return TheLot().Cars().empty(); });
  EXPECT_EQ(Data().GetLevel(), kDrawnLevel);

  Home().RefreshLevel(true, true);
  Uncover();
  Swipe(CarAt(1, 1), kRightwards);
  WaitUntil([] { return TheLot().CarsLeft() == 0; });
  // The level is already won here, so asking for the next one again must not skip a level.
  TheLot().MustNextLevel();
  Home().NextGame();
  // This leaves exactly one second on the clock, whatever it shows: with 60 left it adds -59. The
  // wait of 1.2 seconds then runs past zero, and a won level must not turn that into a loss.
  Home().AddTime(1 - Home().nowTime);
  Wait(1.2);
  EXPECT_TRUE(losses.empty());
  EXPECT_EQ(Data().GetLevel(), kDrawnLevel + 1);

  LeaveAndComeBack();
  EXPECT_EQ(Data().GetLevel(), kDrawnLevel + 1);
  // The win's base, which the win stored, and not the coins of a level left with no car parked besides.
  EXPECT_EQ(Data().GetCoin(), 205);
}

TEST_F(LevelTest, AnInterruptedLevelComesBackWithItsParkedCarsAndTheUnfinishedStep) {
  EnterLot(kThreeCars, {.time = 60, .walk = 9});
  const Handle<Car> bumped = CarAt(1, 1);
  // First step: the car bumps into B and comes to rest away from its starting cell, which gives a
  // position worth restoring.
  Swipe(bumped, kRightwards);
  WaitForRest();
  const Vec3 stop = bumped->Position();
  // Second step: this car is on the road by the time the level is left, so it must not come back.
  Swipe(CarAt(1, 5), kLeftwards);
  Wait(0.3);
  // Third step, cut short after 0.1 seconds. Of 9 steps 6 remain, and the unfinished one is
  // returned, which makes the 7 expected below.
  Swipe(bumped, kLeftwards);
  Wait(0.1);
  const int seconds = Home().nowTime;
  // If the clock had not moved, finding the same time after the return would prove nothing.
  ASSERT_LT(seconds, 60);

  LeaveAndComeBack();
  ASSERT_EQ(TheLot().CarsLeft(), 2);
  // The car returns to where its unfinished move began, not to its starting cell and not to where
  // it was when the level was left.
  EXPECT_EQ(TheLot().FindCar(0)->Position(), stop);
  EXPECT_EQ(Home().nowTime, seconds);
  EXPECT_TRUE(HasText("步数:7"));

  // Starting the level over drops the kept state: all three cars and all nine steps are back.
  Home().RefreshLevel(true, true);
  EXPECT_EQ(TheLot().CarsLeft(), 3);
  EXPECT_TRUE(HasText("步数:9"));
}

TEST_F(LevelTest, ALevelLeftWithAllItsCarsOnTheRoadIsWonOnce) {
  EnterLot(kOneCar);
  Swipe(CarAt(1, 1), kLeftwards);
  Wait(0.3);
  ASSERT_TRUE(TheLot().GetInParkCarList().empty());
  // The old scene lives on for three seconds after the save, long enough for the car to drive on.
  // The win must still be counted once, by the save or by the car's exit but not by both.
  LeaveAndComeBack(3);
  EXPECT_EQ(Data().GetLevel(), kDrawnLevel + 1);
  EXPECT_EQ(Data().GetCoin(), 205) << "the win's base with its streak bonus, and nothing on the way back";
  EXPECT_EQ(Data().GetWinningStreak(), 1);
  EXPECT_EQ(Home().nowWalk, SceneRoot::Current()->GetLevelData(kDrawnLevel + 1)->walk);
}

TEST_F(LevelTest, ACarThatTheItemDrivesOutStaysGoneWhenTheLevelIsLeft) {
  EnterLot(kThreeCars, {.time = 60, .walk = 9});
  Swipe(CarAt(1, 1), kRightwards);
  WaitForRest();
  Press("removeCarBtn");
  Press("免费使用");
  FinishVideo();
  // Leaving has to happen while the car still exists, otherwise the test would not show that the
  // save already treats it as gone.
  ASSERT_EQ(TheLot().Cars().size(), 3) << "the car is still on its way out";
  LeaveAndComeBack();
  EXPECT_EQ(TheLot().CarsLeft(), 2);
  EXPECT_TRUE(HasText("步数:8")) << "the item gives no step back";
}

// The lot's count of cars is that of the cars it places. A file that counts more would leave the player stuck after
// the last car, one that counts fewer would celebrate with a car still parked.
TEST_F(LevelTest, ALotGoesByItsOwnCarsWhateverItsFileSays) {
  for (const int said : {2, 4}) {
    SCOPED_TRACE(said);
    // This writes a correct level first; its file is then replaced by one that differs from the
    // picture only in its car count.
    DrawLevel(kThreeCars);
    Levels::Json record = Levels::LevelRecord(Levels::ParsePicture(kThreeCars), kDrawnLevel, kGenerous);
    record["allCarNums"] = said;
    WriteAsset(fmt::format("levels/lv_{}.json", kDrawnLevel), record.dump());
    EnterLevel(kDrawnLevel);
    EXPECT_EQ(log.TakeErrors("allCarNums"), 1);
    EXPECT_EQ(TheLot().CarsLeft(), 3);

    Swipe(CarAt(11, 1), kUpwards);
    Swipe(CarAt(1, 5), kLeftwards);
    WaitUntil([] { return TheLot().Cars().size() == 1; }, 20);
    Wait(2);
    // Two cars have gone and one is parked. A lot that believed a count of 2 would be celebrating
    // by now.
    EXPECT_FALSE(Shows("WinPanel") || Shows("ColorRibborn"));
    // B has left, so the way to the right is clear. A lot that believed a count of 4 would wait
    // for one more car and never show the panel.
    Swipe(CarAt(1, 1), kRightwards);
    WaitForScreen("WinPanel");
    EXPECT_TRUE(TheLot().Cars().empty());
    Stop();
  }
}

TEST_F(LevelTest, ALevelWhoseFileCannotBeReadOnTheWayBackIsPassedOver) {
  const struct {
    const char* what;
    /// Drives the last car out, so that the level is left won.
    bool emptied;
    // The level whose file is broken before the return: the interrupted level itself, or the one
    // that the win has moved on to. The level after it is the one that must come up.
    int unreadable;
    // A level that is passed over pays nothing, so the coins can come only from a win made before
    // leaving.
    int coins;
  } kCases[] = {
      {"left with cars parked", false, kDrawnLevel, 0},
      {"left won, with all its cars on the road", true, kDrawnLevel + 1, 205},
  };
  for (const auto& left : kCases) {
    SCOPED_TRACE(left.what);
    // The cases share the stored coins, so the second would otherwise start with those of the case
    // before.
    SetPref("CoinSign", 0);
    EnterLot(left.emptied ? kOneCar : kThreeCars);
    Swipe(CarAt(1, 1), kLeftwards);
    Wait(0.3);
    const int next = left.unreadable + 1;
    DrawLevel(kOneCar, {.time = 70, .walk = 12}, next);
    // The file is broken only after the lot has been entered, so the failure happens on the way
    // back. A lone brace is not valid JSON.
    WriteAsset(fmt::format("levels/lv_{}.json", left.unreadable), "{");

    LeaveAndComeBack(3);
    EXPECT_EQ(log.TakeErrors(fmt::format("levels/lv_{}:", left.unreadable)), 1);
    EXPECT_EQ(Data().GetLevel(), next);
    EXPECT_EQ(TheLot().CarsLeft(), 1) << "the level's own lot, not the cars kept of the one passed over";
    EXPECT_TRUE(HasText("时间:01:10") && HasText("步数:12") && HasText(fmt::format("关卡 {}", next)));
    EXPECT_EQ(Data().GetCoin(), left.coins);
    Stop();
  }
}

TEST_F(LevelTest, ChangingSkinsRedressesTheRunningLevel) {
  EnterLevel(1200 + 9);
  EXPECT_EQ(TheLot().LevelRoot().name, "Level10");
  Car& car = *TheLot().FindCar(0);
  const Node& person = *TheLot().Builder().People().at(0);
  car.PlayParticle();
  // Each holder carries its skin as a single child, so a change must replace that child and not
  // add a second one.
  const Node* const holders[] = {&car.RealCar(), &person, &car.GetNode().At("ParticlePar")};
  std::vector<std::string> before;
  const Handle<Node> oldBody = car.RealCar().Child(0);
  for (const Node* holder : holders) before.push_back(holder->Child(0).name);

  for (const SkinType type : {SkinType::Car, SkinType::Person, SkinType::Particle}) Data().SelectSkin(type, 1);
  LevelMgr& lot = *LevelMgr::Instance;
  lot.SetAllCar();
  lot.SetAllPerson();
  lot.SetAllCarParticle();
  // The first theme is still loading when the second is chosen.
  lot.RefreshNowSceneSkin("Ice");
  lot.RefreshNowSceneSkin("Beach");
  Wait(0.5);
  EXPECT_FALSE(oldBody);
  // The body's replacement is proven by the old handle going empty; the person and the particles
  // are compared by name below.
  for (const Node* holder : holders) EXPECT_EQ(holder->ChildCount(), 1);
  EXPECT_NE(person.Child(0).name, before[1]);
  EXPECT_NE(holders[2]->Child(0).name, before[2]);
  EXPECT_EQ(NodeAt("RoadPar").ChildCount(), 9);
  // The Ice theme finishes loading after it has been given up, and its scenery must not be put
  // into the lot then.
  EXPECT_EQ(lot.LevelRoot().Find("IceLeftControlPole"), nullptr);
}

TEST_F(LevelTest, EachRunOfRoadIsOneStretchedPieceAndEachCarIsNamedAfterItsPack) {
  const auto point = [](float x, float z) { return Levels::Json{{"x", x}, {"y", 0}, {"z", z}}; };
  // The road lies nowhere near the lot; only its shape is looked at.
  const auto draw = [&](Levels::Json bends) {
    Levels::Json record = Levels::LevelRecord(Levels::ParsePicture(kOneCar), kDrawnLevel, kGenerous);
    record["LeftDownRoadList"] = std::move(bends);
    record["RightDownRoad"] = point(12.5f, 4);
    record["RightTopRoad"] = point(12.5f, 16);
    // Beside each run lies a cell that no run takes: level with a bend, or on the wrong side of it.
    record["horRoadList"] = {point(2.5f, 4),  point(2.5f, 5),   point(2.5f, 6),   point(2.5f, 7), point(6.5f, 21),
                             point(6.5f, 23), point(12.5f, 10), point(12.5f, 14), point(3.5f, 6), point(12.5f, 17)};
    record["verRoadList"] = {point(3.5f, 4), point(9.5f, 4), point(8.5f, 20), point(10.5f, 20), point(1.5f, 4)};
    // The picture's own car is cleared out with the lists, so the lot holds just the 2 + 1 + 1
    // cars set below, matching allCarNums.
    for (const char* list : {"carBigRightList", "carBigDownList", "carMidRightList", "carMidDownList",
                             "carSmallRightList", "carSmallDownList"}) {
      record[list] = Levels::Json::array();
    }
    record["carBigRightList"] = {point(-40, 0), point(-30, 0)};
    record["carBigDownList"] = {point(-20, 0)};
    record["carSmallDownList"] = {point(-10, 0)};
    record["allCarNums"] = 4;
    WriteAsset(fmt::format("levels/lv_{}.json", kDrawnLevel), record.dump());
    EnterLevel(kDrawnLevel);
    std::vector<std::pair<Vec3, Vec3>> pieces;
    for (const Node* piece : NodeAt("RoadPar").Children())
      pieces.emplace_back(piece->LocalPosition(), piece->LocalScale());
    return pieces;
  };

  DrawLevel(kOneCar);
  // The ring's lower-left corner, then the west end of its top lane, whose road lies 0.65 to the right.
  const std::vector<std::pair<Vec3, Vec3>> pieces = draw({point(6.5f, 20), point(2.5f, 4)});
  // Four corners come first, then five runs. A run is one piece centred between its outermost
  // cells, even with gaps, and is as long as the cells it spans plus 0.3. Cells at z 5 to 7 give
  // centre 6 and length 3.3; cells at x 3.5 and 9.5 give centre 6.5 and length 7.3. The bend at x
  // 6.5 moves by 0.65 to 7.15, and so does the run above it.
  const std::vector<std::pair<Vec3, Vec3>> kPieces{
      {{2.5f, 0, 4}, Vec3{1}},        {{7.15f, 0, 20}, Vec3{1}},    {{12.5f, 0, 4}, Vec3{1}},
      {{12.5f, 0, 16}, Vec3{1}},      {{2.5f, 0, 6}, {1, 1, 3.3f}}, {{7.15f, 0, 22}, {1, 1, 3.3f}},
      {{12.5f, 0, 12}, {1, 1, 5.3f}}, {{6.5f, 0, 4}, {7.3f, 1, 1}}, {{9.5f, 0, 20}, {3.3f, 1, 1}}};
  ASSERT_EQ(pieces.size(), kPieces.size());
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
    EXPECT_LT(glm::distance(pieces[piece].first, kPieces[piece].first), 1e-4f) << "piece " << piece;
    EXPECT_LT(glm::distance(pieces[piece].second, kPieces[piece].second), 1e-4f) << "piece " << piece;
  }
  // The x limits lie 10 beyond the road's outer lanes at 2.5 and 12.5, and the lower z limit lies
  // 20 below the lane at 4.
  const Vec4 bounds = TheLot().GetScenery().GetOutValue();
  EXPECT_EQ(Vec3(bounds), Vec3(-7.5f, 22.5f, -16));
  const float gate = Levels::LevelRecord(Levels::ParsePicture(kOneCar), kDrawnLevel, kGenerous)["RightPolePos"]["z"];
  EXPECT_FLOAT_EQ(bounds.w, gate + 3 + 20);

  std::vector<std::string> names;
  // The pack is the car's parent node. Its number starts again at 0 for each list of size and
  // direction.
  for (const Car* car : TheLot().Cars()) names.push_back(car->GetNode().Parent()->name);
  EXPECT_THAT(names,
              testing::ElementsAre("RightBigCarPack0", "RightBigCarPack1", "DownBigCarPack0", "DownSmallCarPack0"));
  EXPECT_EQ(TheLot().CarsLeft(), 4);

  // Of two bends above each other the second is the corner.
  const std::vector<std::pair<Vec3, Vec3>> level = draw({point(2.5f, 4), point(2.5f, 20)});
  EXPECT_EQ(level.at(0).first, Vec3(2.5f, 0, 20));
  // The first bend now counts as the end of the top lane and takes the shift: 2.5 + 0.65 = 3.15.
  EXPECT_LT(glm::distance(level.at(1).first, Vec3(3.15f, 0, 4)), 1e-4f);
}

TEST_F(LevelTest, TheCameraEndsNearerOnWiderScreensAndStepsBackOnATablet) {
  for (const auto& [size, nearer] :
       {std::pair{glm::ivec2{720, 1280}, 10.0f}, {{720, 1600}, 0}, {{1536, 2048}, 16.667f}}) {
    // The size has to be set before the level is entered, because the camera is placed on the way
    // in.
    options.screenSize = size;
    EnterLevel(7);
    const Vec3 center = TheLot().GetScenery().Center().Position();
    const Vec3 table = SceneRoot::Current()->m_CameraParams.Get(7, CameraParamsSO::kMain);
    // The expected place lies on the line from the table's position to the lot's centre, moved
    // inwards by the given distance; 0 means the table's position itself.
    EXPECT_LT(glm::distance(Camera::Main()->GetNode().Position(), table - Normalized(table - center) * nearer), 0.01f);
  }
}

TEST_F(LevelTest, TheFittingModeFindsADistanceAtWhichTheLotFillsTheScreen) {
  EnterLevel(50);
  DontDestroy::Instance->m_CollectCameraParam = true;
  LevelMgr::Instance->RefreshLevel();
  EXPECT_EQ(log.TakeErrors("cameraAdapter"), 1);

  // The refresh above only logs an error. The fitted distance is judged after the scene has been
  // entered again with the mode still on.
  LeaveAndComeBack();
  Wait(2);
  const float right = Camera::Main()->WorldToViewport(TheLot().GetScenery().RightTop().Position()).x;
  EXPECT_NEAR(right, CameraAdapter::kVPX, 0.05f);
}

TEST_F(LevelTest, AThemesOwnTriggersRaiseTheGateAndCountCarsOffButLeaveTheGateToCloseByItself) {
  // What a theme's scenery may carry, one cell apart along the car's way.
  WriteAsset("TheirOwnTriggers.xml", R"(<node>
    <node name="Raise"><BoxCollider/><PoleCheck/></node>
    <node name="Lower" at="1.5 0 0"><BoxCollider/><PoleDownCheck/></node>
    <node name="Exit" at="3 0 0"><BoxCollider/><ExitCheck/></node>
  </node>)");
  EnterLot(kThreeCars);
  const Handle<Car> car = CarAt(1, 5);
  const auto arm = [] { return NodeAt("CityLeftControlPole/杆子").Position().y; };
  const float closed = arm();
  // The triggers land in the car's own row at cells 8, 9.5 and 11, so it meets Raise, then Lower,
  // then Exit, far from the real gate.
  Instantiate("TheirOwnTriggers", TheLot().GetScenery().TurnPar()).SetLocalPosition(CellAt(8, 5));
  Swipe(car, kRightwards);
  Wait(1);
  EXPECT_FALSE(car);
  EXPECT_EQ(TheLot().CarsLeft(), 2);
  EXPECT_GT(arm(), closed + 1);
  // The car crossed Lower on its way to Exit, yet the arm must still be up.
  Wait(1.5);
  EXPECT_GT(arm(), closed + 1) << "it holds for two seconds after the car";
  WaitUntil([&] { return arm() <= closed + 0.01f; }, 5);
}

TEST_F(LevelTest, ACarsSmokePuffsAtTheEndItLastDroveTowardsUntilTheCarHasGone) {
  EnterLot(kThreeCars);
  const Handle<Car> parked = CarAt(1, 1), other = CarAt(11, 1), leaving = CarAt(1, 5);
  // Puffs are looked for among the level's direct children, not below the cars.
  const auto puffs = [] {
    std::vector<Node*> found;
    for (Node* node : TheLot().LevelRoot().Children()) {
      if (node->name == "SmokeEffect") found.push_back(node);
    }
    return found;
  };
  const auto raise = [](const Car& car) { EventMgr::Instance().Excute(fmt::format("ShowSmokeEvent{}", car.id)); };
  // The puff has to be gone before this returns, since each call starts by expecting none.
  const auto expectPuffAt = [&](const Car& car, std::string_view end) {
    ASSERT_EQ(puffs().size(), 0u) << "not at once";
    WaitUntil([&] { return !puffs().empty(); });
    ASSERT_EQ(puffs().size(), 1u) << end;
    EXPECT_LT(glm::distance(puffs()[0]->Position(), car.GetNode().At(end).Position()), 1e-3f) << end;
    EXPECT_TRUE(puffs()[0]->GetAllBelow<Particles>().at(0)->Playing());
    Wait(1.6);
    EXPECT_EQ(puffs().size(), 0u) << "a puff goes by itself";
  };

  raise(*parked);
  expectPuffAt(*parked, "FrontCenter");
  // The car drives to the right tail first, so the next puff belongs at its rear.
  Swipe(parked, kRightwards);
  WaitForRest();
  raise(*parked);
  expectPuffAt(*parked, "AfterCenter");
  raise(*other);
  expectPuffAt(*other, "FrontCenter");

  // The event's name is built while the car exists, as its id cannot be read through an empty
  // handle.
  const std::string gone = fmt::format("ShowSmokeEvent{}", leaving->id);
  Swipe(leaving, kLeftwards);
  WaitUntil([&] { return !leaving; });
  EventMgr::Instance().Excute(gone);
  Wait(0.5);
  EXPECT_EQ(puffs().size(), 0u);
}

}  // namespace
}  // namespace Quarvel
