// The fixture of the grid puzzle's tests: boards from pictures, played by pointer.
#pragma once

#include <nlohmann/json.hpp>

#include "ChallengeTest.h"
#include "challenge/hrd/HrdCar.h"
#include "challenge/hrd/HrdGame.h"
#include "challenge/hrd/HrdLevel.h"
#include "drive/State.h"
#include "engine/assets/Assets.h"
#include "puzzles/PuzzleFile.h"

namespace Quarvel {

class PuzzleTest : public ChallengeTest {
 protected:
  using Json = nlohmann::json;
  using Cell = Hrd::Cell;

  static constexpr int kAmbulance = 0, kA = 1, kB = 2;
  /// A stands between the ambulance and the exit, and must go down before it can leave. B lies along the top border
  /// and can shuttle along its row.
  static constexpr std::string_view kBlocked = R"(
  BB....
  ...A..
  ##.A..
  ...A..
  ......
  ......
)";

  /// The challenge whose file the tests replace.
  static constexpr int kId = 5;
  /// On the screen.
  static constexpr Vec2 kLeftwards{-60, 0}, kRightwards{60, 0}, kUpwards{0, -60}, kDownwards{0, 60};

  static Json Steps(int limit) {
    return {{"gamePasslevelType", 1}, {"step", limit}, {"stepStar2Step", 4}, {"stepStar3Step", 2}};
  }
  static Json Timed(int limit) {
    return {{"gamePasslevelType", 2}, {"time", limit}, {"timeStar2Time", 8}, {"timeStar3Time", 4}};
  }

  static Json Shipped(int id) { return Json::parse(Assets::LoadText(Hrd::HrdLevelInfo::PathOf(id)).value()); }

  /// A level file in the shipped scenery. `#` is the ambulance and car 0; the others follow by their letters.
  static Json FileOf(std::string_view picture, const Json& config) {
    std::map<char, Puzzles::Car> cars;
    const std::vector<std::string_view> rows = Words(picture);
    for (int row = 0; row < std::ssize(rows); ++row) {
      for (int column = 0; column < std::ssize(rows[row]); ++column) {
        const char mark = rows[row][column];
        if (mark == '.') continue;
        const auto [entry, first] = cars.try_emplace(mark, Puzzles::Car{row, column, 1, 1, mark == '#'});
        if (!first) ++(std::exchange(entry->second.row, row) == row ? entry->second.width : entry->second.height);
      }
    }
    const int columns = static_cast<int>(rows.front().size());
    Puzzles::Puzzle puzzle{static_cast<int>(rows.size()), columns, cars.at('#').row, columns - 1};
    for (const auto& [mark, car] : cars) puzzle.cars.push_back(car);
    Json file = Shipped(Hrd::HrdGame::kTutorialLevel);
    file.update(Puzzles::ToJson(puzzle));
    file["config"] = config;
    return file;
  }

  void Enter(std::string_view picture, const Json& config) {
    StartGame();
    WriteAsset(Hrd::HrdLevelInfo::PathOf(kId) + ".json", FileOf(picture, config).dump());
    Enter(kId);
  }

  /// Until the camera has arrived.
  void Enter(int id) {
    Open(id);
    Settle();
  }

  void Open(int id) {
    DontDestroy::Instance->SetChallengeLevel(id);
    SceneMgr::Instance->ToHrdScene();
    WaitForScene("Hrd");
    Drive().Frames(2);
  }

  static Hrd::HrdGame& Puzzle() { return *Hrd::HrdGame::Instance; }
  static Cell CellOf(int car) {
    for (const Handle<Hrd::HrdCar>& each : Puzzle().Level().Cars()) {
      if (each->Id() == car) return each->Index();
    }
    return {-1, -1};
  }

  /// Starts from the point that the driver gives for the car, and does not wait for it to stop.
  void Flick(int car, Vec2 way) {
    const Json state = State::Describe(Drive());
    for (const Json& each : state["cars"]) {
      const Vec2 from{each["px"].get<float>(), each["py"].get<float>()};
      if (each["id"] == car) return Drive().Drag(from, from + way, 1);
    }
    FAIL() << "there is no car " << car;
  }

  void Settle() {
    WaitUntil([] { return !Puzzle().carMoving; });
  }

  void Swipe(int car, Vec2 way) {
    Flick(car, way);
    Settle();
  }

  void UseProp(std::string_view button) {
    Press(button);
    Press("Btn_Video");
    FinishVideo();
  }

  /// The medals that the results have stored.
  int AwaitResults(int id = kId) {
    WaitForScreen("HrdWinLayer2");
    Drive().Frames(2);
    return State(id);
  }
};

}  // namespace Quarvel
