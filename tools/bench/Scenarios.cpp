/*
 * Plays scripted scenes of the game in this process and turns the frames they draw into report
 * text. Each measuring function builds a Driver from prepared options and a Player on top of it,
 * brings the game to its scene, and gathers frames while a Recording is in scope; Redraw does the
 * same for a scene at rest. The game's singletons are used only once the Driver exists. An error
 * logged on the way throws before the rows are formatted, so a run with errors gives no report.
 */
#include "bench/Scenarios.h"

#include <nlohmann/json.hpp>

#include "city/MyController.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "play/Lot.h"
#include "prove/Player.h"
#include "prove/Proofs.h"
#include "puzzles/PuzzleFile.h"

namespace Quarvel {
namespace {

using Watch = std::chrono::steady_clock;

/// Beyond every gate of level, so that the whole display and every city is open.
constexpr int kLateLevel = 1201;
constexpr int kRich = 5'000'000;
constexpr int kOpenCities = 4;
// Challenge ids run from 1 to this number, and MeasurePuzzle looks through all of them.
constexpr int kChallenges = 120;
/// Seconds to watch a screen after it was asked for, and the scene after a win.
constexpr double kSettleSeconds = 2;
// Negative notches zoom out. The amount has to carry the camera to its limit, and MeasureCity
// throws if it stops short.
constexpr float kWidestZoomNotches = -40;

double MillisecondsSince(Watch::time_point start) {
  return std::chrono::duration<double, std::milli>(Watch::now() - start).count();
}

std::int64_t Start() { return ParseLocalTime(Driver::kDefaultDate); }

bool Shows(std::string_view screen) { return std::ranges::count(View::Screens(), screen) > 0; }

/// A lot has been built since the last call: the count of its cars has risen.
class BuildWatch {
 public:
  // Keeps a reference, so `frames` must outlive this object and be the list that is being
  // recorded, since the build's time is read from its last entry.
  explicit BuildWatch(const Frames& frames) : m_frames(frames) {}

  /// Call after every frame. Returns whether that frame built a lot.
  bool Check() {
    const int cars = Lot::Current() ? Lot::Current()->CarsLeft() : 0;
    // A count going 3, 2, 1, 0 and then 12 reports a build at 12 alone. The exchange comes first
    // so that the count is remembered even while no frame has been recorded.
    const bool built = cars > std::exchange(m_cars, cars) && !m_frames.empty();
    if (built) buildMs = m_frames.back().logicMs;
    return built;
  }

  // Stays negative until a build is seen; a later build replaces the earlier one's time.
  double buildMs = -1;

 private:
  const Frames& m_frames;
  int m_cars = 0;
};

Game::Options ForBench(const BenchSettings& settings, int level) {
  Game::Options options = AtLevel(level);
  options.screenSize = settings.screen;
  return options;
}

/// A late, rich player who has seen the city's guides.
Game::Options LatePlayer(const BenchSettings& settings) {
  Game::Options options = ForBench(settings, kLateLevel);
  // The earlier step is captured and run first, so the level it sets up is kept and the coins and
  // the guide are written on top of it.
  options.prepare = [previous = options.prepare](Runtime& runtime) {
    previous(runtime);
    runtime.store.Set("CoinSign", std::int64_t{kRich});
    runtime.store.Set("BuildGuideSign", std::int64_t{2});
  };
  return options;
}

std::string Line(std::string_view name, double ms) { return fmt::format("{:<34} {:>9.2f} ms\n", name, ms); }

/// Records into `frames` from now until the end of the scope.
class Recording {
 public:
  // `frames` must outlive this object. Recordings do not nest: the destructor turns recording off
  // and does not return to an earlier list.
  Recording(Driver& driver, Frames& frames, bool whole = false) : m_driver(driver) { driver.Record(&frames, whole); }
  ~Recording() { m_driver.Record(nullptr); }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

 private:
  Driver& m_driver;
};

Frames Redraw(Driver& driver, const BenchSettings& settings) {
  Frames frames;
  const Recording recording(driver, frames, true);
  driver.Frames(settings.restFrames);
  return frames;
}

// Throws rather than returning a status, so that a scene which went wrong ends as a failed job and
// not as a row of misleading numbers.
void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::runtime_error(std::string(otherwise));
}

}  // namespace

std::string MeasureLot(const BenchSettings& settings, int level) {
  std::string report = fmt::format("Level {} ({} cars) at {}x{}\n", level, 0, settings.screen.x, settings.screen.y);
  // Taken before the Driver is built, so that both start-up times include launching the game.
  const Watch::time_point launch = Watch::now();
  Driver driver(ForBench(settings, level), Start());
  const double firstFrameMs = MillisecondsSince(launch);
  Player player(driver);

  Frames startUp;
  BuildWatch firstBuild(startUp);
  {
    const Recording recording(driver, startUp);
    player.Await("the start screen", [&] {
      // Checked inside the awaited condition, so that the build is noticed while its frame is
      // still the last one recorded. The result is not needed here, only the time it stores.
      firstBuild.Check();
      return World::Instance().Scene().name == "Main" && Driver::FindButton("StartBtn");
    });
  }
  const double startUpMs = MillisecondsSince(launch);
  // Read here and not earlier, because the lot exists only once the start screen has been reached.
  const int cars = Lot::Current()->CarsLeft();
  report = fmt::format("Level {} ({} cars) at {}x{}\n", level, cars, settings.screen.x, settings.screen.y);
  report += Line("start-up: the first frame", firstFrameMs);
  report +=
      Line(fmt::format("start-up: to the start screen ({:.1f} s of game time)", Time::Now(Clock::Real)), startUpMs);
  report += Line("first build, with its scene", firstBuild.buildMs);

  player.Press("StartBtn");
  // Lets what the button set in motion come to an end, so that the frames at rest do not include
  // it.
  driver.Wait(kSettleSeconds);
  const Frames rest = Redraw(driver, settings);

  Frames play;
  {
    const Recording recording(driver, play);
    player.ClearLot(level, fmt::format("solutions/lv_{}", level));
  }

  Frames win;
  // Starts from a count of zero and is first checked after the win, when the old lot has no cars
  // left, so the first rise it sees is the next lot.
  BuildWatch nextBuild(win);
  {
    const Recording recording(driver, win);
    player.Await("the win screen", [] { return Shows("WinPanel"); });
    driver.Wait(kSettleSeconds);
    // Declined by the one way that plays no video: ask for it and walk out.
    player.Press("seeAdBtn");
    player.Press("Btn_CloseVideo");
    player.Press("startBtn");
    player.Await("the next lot", [&] { return nextBuild.Check(); });
    driver.Wait(kSettleSeconds);
  }
  Require(driver.Errors() == 0, "an error was logged");

  report += Line("next level's build", nextBuild.buildMs);
  report += TableHeader();
  report += Row("start-up, as drawn", Summarise(startUp));
  report += Row("lot at rest, whole redraw", Summarise(rest));
  report += Row("lot in play, as drawn", Summarise(play));
  report += Row("win screen and next lot, as drawn", Summarise(win));
  return report;
}

std::string MeasureCity(const BenchSettings& settings) {
  Driver driver(LatePlayer(settings), Start());
  Player player(driver);
  player.AwaitScene("Main");

  DataMgr& data = *DataMgr::Instance;
  // Finds the city with the most buildings while finishing those of every city in the range. The
  // comparison is strict, so on a tie the lower number stays.
  int shown = 1;
  for (int city = 1; city <= kOpenCities; ++city) {
    for (const int id : data.GetSceneBuildList(city)) data.SetBuildState(id, kBuildComplete);
    if (data.GetSceneBuildList(city).size() > data.GetSceneBuildList(shown).size()) shown = city;
  }
  data.CheckAndAddNewSceneId();
  data.SetBuildSceneId(shown);

  Frames opening;
  {
    const Recording recording(driver, opening);
    // Asked for inside the recording, so that the frames spent loading the city count as part of
    // its opening.
    SceneMgr::Instance->ToBuildScene();
    player.Await("the city", [] { return Shows("BuildMainPanel") && MyController::Instance->TakesTouches(); });
    driver.Wait(kSettleSeconds);
  }
  const Vec2 middle = Vec2{settings.screen} / 2.0f;
  driver.Wheel(middle, kWidestZoomNotches);
  driver.Wait(kSettleSeconds);
  const float distance = MyController::Instance->FocusDistance();
  // An exact comparison: the camera has to stand at the limit itself, or the figures would not be
  // those of the widest view.
  Require(distance == MyController::kMaxDistance, fmt::format("the camera zoomed out only to {}", distance));

  const Frames rest = Redraw(driver, settings);
  Frames pan;
  {
    const Recording recording(driver, pan);
    const float reach = static_cast<float>(settings.screen.y) / 4;
    // Four drags from the middle whose offsets add up to zero. At 720x1280 the reach is 320
    // pixels, so the sideways ones end at x = 680 and x = 40, still on the screen. Each takes half
    // a second of frames, and the wait after it records how the camera comes to rest.
    for (const Vec2 way : {Vec2{0, reach}, Vec2{reach, 0}, Vec2{0, -reach}, Vec2{-reach, 0}}) {
      driver.Drag(middle, middle + way, Driver::kFramesPerSecond / 2);
      driver.Wait(1);
    }
  }
  Require(driver.Errors() == 0, "an error was logged");

  std::string report = fmt::format("City {} ({} buildings, all finished) at {}x{}, widest zoom\n", shown,
                                   data.GetSceneBuildList(shown).size(), settings.screen.x, settings.screen.y);
  report += TableHeader();
  report += Row("opening, as drawn", Summarise(opening));
  report += Row("at rest, whole redraw", Summarise(rest));
  report += Row("panning, as drawn", Summarise(pan));
  return report;
}

std::string MeasurePuzzle(const BenchSettings& settings) {
  int chosen = 0;
  std::size_t most = 0;
  Driver driver(LatePlayer(settings), Start());
  Player player(driver);
  player.AwaitScene("Main");
  for (int id = 1; id <= kChallenges; ++id) {
    // Challenges that are lots have no grid to solve, so they are passed over.
    if (DataMgr::Instance->GetChallengeDataById(id).type == SimpleChallengeData::kLot) continue;
    const std::string file = fmt::format("challenge_levels/lv_{}", id);
    const std::size_t cars = Puzzles::PuzzleFromJson(nlohmann::json::parse(Assets::LoadText(file).value())).cars.size();
    // The first puzzle is taken whatever its size; without that a short run would choose none, as
    // no count is below the initial 0. After it, counts of 9, 12 and 12 choose the second puzzle
    // in a long run and the first in a short one, since a tie keeps the earlier id.
    if (chosen == 0 || (settings.shortRun ? cars < most : cars > most)) std::tie(chosen, most) = std::pair{id, cars};
  }
  Require(chosen > 0, "there is no grid puzzle");

  Frames opening;
  {
    const Recording recording(driver, opening);
    // The level is set before the scene is asked for, so that the scene finds it when it loads.
    DontDestroy::Instance->SetChallengeLevel(chosen);
    SceneMgr::Instance->ToHrdScene();
    player.AwaitScene("Hrd");
    driver.Wait(kSettleSeconds);
  }
  const Frames rest = Redraw(driver, settings);
  Frames play;
  {
    const Recording recording(driver, play);
    player.SolvePuzzle(chosen);
    driver.Wait(kSettleSeconds);
  }
  Require(driver.Errors() == 0, "an error was logged");

  std::string report =
      fmt::format("Grid puzzle, challenge {} ({} cars) at {}x{}\n", chosen, most, settings.screen.x, settings.screen.y);
  report += TableHeader();
  report += Row("opening, as drawn", Summarise(opening));
  report += Row("at rest, whole redraw", Summarise(rest));
  report += Row("solving and the results, as drawn", Summarise(play));
  return report;
}

std::vector<std::string> DisplayButtons() {
  // The order matters: a short run keeps only the first of these.
  return {"SignInBtn", "StopBtn", "SkinBtn", "btn_rank", "btn_fuli", "DailyTaskBtn", "challengeBtn", "CoinPanel"};
}

std::string MeasureFirstOpening(const BenchSettings& settings, const std::string& button) {
  Driver driver(LatePlayer(settings), Start());
  Player player(driver);
  player.AwaitScene("Main");
  player.Press("StartBtn");
  driver.Wait(kSettleSeconds);
  // The lot is drawn once, so that the frames below hold what the screen costs and not the first picture.
  driver.Bench(1);

  Frames opening;
  // Taken before the button is pressed, so that the screens already open can be told from those it
  // opens.
  std::vector<std::string> before = View::Screens();
  {
    const Recording recording(driver, opening);
    player.Press(button);
    driver.Wait(kSettleSeconds);
  }
  std::vector<std::string> opened;
  for (const std::string& screen : View::Screens()) {
    // With A open before and A and B after, only B is listed. The names go into the row's label,
    // beside the button.
    if (std::ranges::count(before, screen) == 0) opened.push_back(screen);
  }
  Require(driver.Errors() == 0, "an error was logged");
  return Row(fmt::format("{} -> {}", button, fmt::join(opened, " ")), Summarise(opening));
}

}  // namespace Quarvel
