/*
 * Brings the game to a series of places and takes a picture at each, then lays the pictures out on
 * sheets. A TourGame holds one running game with its driver, player and save folder; each tour
 * function starts the games it needs and returns its stops in order. Visit wraps the stops, so
 * that one that throws is logged and counted while the rest go on. SaveSheet writes the pictures,
 * the sheets and a list that tells which cell shows what.
 */
#include "tour/Tour.h"

#include <unistd.h>

#include <fstream>

#include "city/MyController.h"
#include "core/Core.h"
#include "core/ResAddressList.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "play/Lot.h"
#include "prove/Player.h"
#include "save/ChallengeCatalogue.h"
#include "view/Sheet.h"

namespace Quarvel {
namespace {

constexpr int kTutorial = 1;
/// A lot of some size, with pedestrians and obstacles, past every gate of the display.
constexpr int kLevel = 30;
// Written to the save in place of the asked level when a game is started as late.
constexpr int kLateLevel = 1201;
constexpr int kRich = 5'000'000;
constexpr int kChallenges = 120;
/// The cities beyond these are locked in this version.
constexpr int kBuiltCities = 4;
constexpr int kThemes = static_cast<int>(DataMgr::levelTerrain.size());
constexpr int kSheetColumns = 6;
// Three rows of six: 18 pictures on a page.
constexpr int kPerPage = kSheetColumns * 3;
/// The width of a picture on a sheet: a screen is shrunk by a whole factor to about this.
constexpr int kCellWidth = 360;
/// For a screen to pop in and its pictures to load.
constexpr double kSettleSeconds = 1.5;
constexpr float kWidestZoomNotches = -40;
constexpr std::string_view kResourceTables[] = {"tables/preload", "tables/queue", "tables/manual"};

/// A game on a save of its own, in a folder that goes with it, unless it is handed one to share.
class TourGame {
 public:
  // A folder that is handed in stays the caller's to remove; one made here goes with the game. The
  // player holds a reference to the driver, so the driver is made first.
  TourGame(const TourSettings& settings, int level, bool late = false, const std::filesystem::path& shared = {})
      : m_folder(shared.empty() ? NewFolder() : shared), m_owned(shared.empty()) {
    std::filesystem::create_directories(m_folder);
    Game::Options options;
    options.dataFolder = m_folder;
    options.screenSize = settings.screen;
    options.prepare = [level, late](Runtime& runtime) {
      // The tutorial is played on an untouched save.
      if (level == kTutorial) return;
      const std::pair<const char*, std::int64_t> values[] = {{"LevelSign", late ? kLateLevel : level},
                                                             {"LevelGiftGot", late ? kLateLevel : level},
                                                             {"NewYearSignInNumsSign", DataMgr::kSignInDays},
                                                             {"BuildUsedSign", 2},
                                                             {"BuildGuideSign", 2},
                                                             {"CoinSign", kRich}};
      for (const auto& [key, value] : values) runtime.store.Set(key, value);
    };
    m_driver.emplace(std::move(options), ParseLocalTime(Driver::kDefaultDate));
    m_player.emplace(*m_driver);
  }
  // The reverse of the construction: the player goes before the driver it refers to, and the game
  // is gone before its folder is removed. The error code keeps a failed removal from throwing out
  // of a destructor.
  ~TourGame() {
    m_player.reset();
    m_driver.reset();
    std::error_code ignored;
    if (m_owned) std::filesystem::remove_all(m_folder, ignored);
  }
  // A copy would remove the same folder a second time.
  TourGame(const TourGame&) = delete;
  TourGame& operator=(const TourGame&) = delete;

  // The process id keeps tours that run at the same time apart, the counter the games within one.
  static std::filesystem::path NewFolder() {
    return std::filesystem::temp_directory_path() / fmt::format("quarvel-tour-{}-{}", getpid(), s_count++);
  }

  Driver& Drive() { return *m_driver; }
  Player& Play() { return *m_player; }

  /// Until the lot is in play, past its start screen.
  void ToLot() {
    Play().AwaitScene("Main");
    Play().Press("StartBtn");
    Drive().Wait(kSettleSeconds);
  }
  // Takes what is on the screen at this moment, so callers first wait for it to settle.
  void Take(std::vector<Stop>& stops, std::string name) { stops.push_back({std::move(name), Drive().Picture()}); }

 private:
  static inline int s_count = 0;
  std::filesystem::path m_folder;
  bool m_owned = true;
  std::optional<Driver> m_driver;
  std::optional<Player> m_player;
};

bool Shows(std::string_view screen) { return std::ranges::count(View::Screens(), screen) > 0; }

/// The first challenge of that kind.
int FirstChallenge(int type) {
  // Reads the game's own data, so a game must be running; the lowest id of that kind wins.
  for (int id = 1; id <= kChallenges; ++id) {
    if (DataMgr::Instance->GetChallengeDataById(id).type == type) return id;
  }
  throw std::runtime_error(fmt::format("there is no challenge of type {}", type));
}

/// Runs one stop of the tour; what keeps it from its picture is logged, and the tour goes on.
int s_failedStops = 0;

// Pictures taken before the throw stay in the list. A game that is local to the callback is torn
// down on the way out, so the next stop can start another.
template <class Callback>
void Visit(std::string_view what, Callback&& visit) {
  try {
    visit();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", what, error.what());
    ++s_failedStops;
  }
}

}  // namespace

// Adds up over all the tours of the process; it isn't set back between them.
int FailedStops() { return s_failedStops; }

// Each stop starts a game of its own, so none depends on how the one before it ended.
std::vector<Stop> TourFlow(const TourSettings& settings) {
  std::vector<Stop> stops;
  Visit("the launch", [&] {
    TourGame game(settings, kTutorial);
    game.Drive().Wait(1);
    game.Take(stops, "launch");
    game.Play().AwaitScene("Main");
    game.Drive().Wait(kSettleSeconds);
    game.Take(stops, "tutorial");
  });
  Visit("the lot", [&] {
    TourGame game(settings, kLevel);
    game.Play().AwaitScene("Main");
    // Awaited rather than pressed at once, since the start screen is to be pictured first.
    game.Play().Await("the start screen", [] { return Driver::FindButton("StartBtn").has_value(); });
    game.Drive().Wait(kSettleSeconds);
    game.Take(stops, "start");
    game.Play().Press("StartBtn");
    game.Drive().Wait(kSettleSeconds);
    game.Take(stops, "lot");
    // The loss is called for directly, not played out; only the dialog that follows is wanted.
    Lot::Current()->Lose({FailType::NoWalk});
    game.Play().Await("the fail dialog", [] { return Shows("FailPanel"); });
    game.Drive().Wait(kSettleSeconds);
    game.Take(stops, "fail, out of steps");
  });
  Visit("the win", [&] {
    TourGame game(settings, kLevel);
    game.ToLot();
    Lot::Current()->MustNextLevel();
    game.Play().Await("the win screen", [] { return Shows("WinPanel"); });
    game.Drive().Wait(kSettleSeconds * 2);
    game.Take(stops, "win");
  });
  Visit("the challenges", [&] {
    TourGame game(settings, kLevel, true);
    game.ToLot();
    game.Play().Press("challengeBtn");
    game.Drive().Wait(kSettleSeconds);
    game.Take(stops, "challenge list");
    // The challenge is chosen first, since the scene call takes no id. It can be looked up here
    // because the game is already running.
    DontDestroy::Instance->SetChallengeLevel(FirstChallenge(SimpleChallengeData::kLot));
    SceneMgr::Instance->ToChallengeScene();
    game.Play().AwaitScene("Challenge");
    game.Drive().Wait(kSettleSeconds * 2);
    game.Take(stops, "challenge lot");
  });
  Visit("the grid puzzle", [&] {
    TourGame game(settings, kLevel, true);
    game.Play().AwaitScene("Main");
    const int puzzle = FirstChallenge(SimpleChallengeData::kGridPuzzle);
    DontDestroy::Instance->SetChallengeLevel(puzzle);
    SceneMgr::Instance->ToHrdScene();
    game.Play().AwaitScene("Hrd");
    game.Drive().Wait(kSettleSeconds * 2);
    game.Take(stops, "grid puzzle");
    // Really solved by swipes. It returns as soon as the game reports the win, so what follows the
    // win still needs the wait below.
    game.Play().SolvePuzzle(puzzle);
    game.Drive().Wait(kSettleSeconds * 2);
    game.Take(stops, "grid puzzle won");
  });
  return stops;
}

std::vector<Stop> TourScreens(const TourSettings& settings) {
  std::vector<Stop> stops;
  // One game serves all the screens. It starts outside any Visit, so a failure to reach the lot
  // goes to the caller instead of being counted as a stop.
  TourGame game(settings, kLevel, true);
  game.ToLot();
  // Every screen that the game opens by name, and no piece of one.
  std::vector<std::string> addresses;
  for (const std::string_view table : kResourceTables) {
    for (const std::string& address : ResAddressList::Load(table).Addresses()) {
      // An address may stand in more than one table; the first mention counts, which keeps the
      // order of the tables and so the numbers of the pictures.
      if (address.starts_with("ui/") && std::ranges::count(addresses, address) == 0) addresses.push_back(address);
    }
  }
  if (settings.shortRun) addresses = {"ui/settings/SettingPanel", "ui/skins/NewSkinPanel"};
  for (const std::string& address : addresses) {
    Visit(address, [&] {
      const Handle<Node> opened = game.Drive().Open(address);
      game.Drive().Wait(kSettleSeconds);
      // The name drops the common prefix: "ui/settings/SettingPanel" becomes
      // "settings/SettingPanel".
      game.Take(stops, address.substr(std::string_view("ui/").size()));
      // The screen and whatever popped up with it are cleared, and two frames run, before the next
      // address is opened. The handle may be empty, hence the test.
      if (opened) opened->Destroy();
      UIMgr::Current().CleanPop();
      game.Drive().Frames(2);
    });
  }
  return stops;
}

std::vector<Stop> TourThemes(const TourSettings& settings) {
  std::vector<Stop> stops;
  for (int theme = 0; theme < (settings.shortRun ? 2 : kThemes); ++theme) {
    Visit(fmt::format("theme {}", theme), [&] {
      // Shared by the two games below, so neither removes it: the choice made in the first must
      // outlast it. It is removed by hand once both are gone.
      const std::filesystem::path save = TourGame::NewFolder();
      {
        // The inner block ends this game before the next one opens the same save.
        TourGame choosing(settings, kLevel, false, save);
        choosing.Play().AwaitScene("Main");
        DataMgr::Instance->UnlockScene(theme);
        DataMgr::Instance->SelectSkin(SkinType::Scene, theme);
      }
      // The lot takes its theme when it is built, so the next game on this save shows it.
      {
        TourGame game(settings, kLevel, false, save);
        game.ToLot();
        game.Take(stops, std::string(DataMgr::levelTerrain.at(theme)));
      }
      std::filesystem::remove_all(save);
    });
  }
  return stops;
}

std::vector<Stop> TourCities(const TourSettings& settings) {
  std::vector<Stop> stops;
  for (int city = 1; city <= (settings.shortRun ? 1 : kBuiltCities); ++city) {
    Visit(fmt::format("city {}", city), [&] {
      TourGame game(settings, kLevel, true);
      game.Play().AwaitScene("Main");
      DataMgr& data = *DataMgr::Instance;
      // For city 3, all of the buildings of cities 1 and 2 are completed, and then half of city
      // 3's.
      for (int earlier = 1; earlier < city; ++earlier) {
        for (const int id : data.GetSceneBuildList(earlier)) data.SetBuildState(id, kBuildComplete);
      }
      // Half of its own buildings, so that both the built and the waiting plots are seen.
      const std::vector<int> own = data.GetSceneBuildList(city);
      // Rounded down: of 7 buildings, 3 are built and 4 are left waiting.
      for (std::size_t i = 0; i < own.size() / 2; ++i) data.SetBuildState(own[i], kBuildComplete);
      data.CheckAndAddNewSceneId();
      data.SetBuildSceneId(city);
      SceneMgr::Instance->ToBuildScene();
      // The panel is tested first, so the controller is asked only once the city's screen is up.
      // It must take touches before the wheel is turned below.
      game.Play().Await("the city", [] { return Shows("BuildMainPanel") && MyController::Instance->TakesTouches(); });
      game.Drive().Wait(kSettleSeconds);
      // Cities count from 1, their names from 0.
      game.Take(stops, fmt::format("city {} {}", city, DataMgr::allPlaceName.at(city - 1)));
      game.Drive().Wheel(Vec2{settings.screen} / 2.0f, kWidestZoomNotches);
      game.Drive().Wait(kSettleSeconds);
      game.Take(stops, fmt::format("city {} widest", city));
    });
  }
  return stops;
}

// Writes into a folder named after the screen size, so tours at different sizes don't overwrite
// each other: the full pictures in a subfolder, the sheets and the list beside it.
void SaveSheet(const TourSettings& settings, std::string_view sheet, const std::vector<Stop>& stops) {
  const std::filesystem::path folder = settings.out / fmt::format("{}x{}", settings.screen.x, settings.screen.y);
  // A width of 1080 gives 3, and 1536 gives 4, since 4.27 is rounded. A very narrow screen would
  // round to 0 and is kept at 1, its own size.
  const int factor = std::max(1, static_cast<int>(std::lround(static_cast<double>(settings.screen.x) / kCellWidth)));
  // Rounded up: 18 stops fill one page, 19 need two, and none give no page.
  const int pages = (static_cast<int>(stops.size()) + kPerPage - 1) / kPerPage;
  std::string names;
  for (int page = 0; page < pages; ++page) {
    const std::string name = pages == 1 ? std::string(sheet) : fmt::format("{}-{}", sheet, page + 1);
    std::vector<Bitmap> cells;
    for (int i = page * kPerPage; i < std::min((page + 1) * kPerPage, static_cast<int>(stops.size())); ++i) {
      // Numbers run on across the pages, so the first picture of the second page is 019, and the
      // list uses the same number.
      stops[i].picture.Save(folder / sheet / fmt::format("{:03}.png", i + 1));
      // Taken before the push, so it is the picture's own index on this page: cell 7 is in row 2,
      // column 2.
      const int cell = static_cast<int>(cells.size());
      cells.push_back(Shrunk(stops[i].picture, factor));
      names += fmt::format("{:03} {} row {} column {}: {}\n", i + 1, name, cell / kSheetColumns + 1,
                           cell % kSheetColumns + 1, stops[i].name);
    }
    // A page with fewer than six pictures gets only as many columns as it has pictures.
    ContactSheet(cells, std::min(kSheetColumns, static_cast<int>(cells.size()))).Save(folder / (name + ".png"));
  }
  std::ofstream(folder / fmt::format("{}.txt", sheet)) << names;
}

}  // namespace Quarvel
