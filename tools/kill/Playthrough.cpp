/*
 * Plays the game inside this process and records the commands given and the holdings they led to.
 * Record looks at the store at the start of each frame and has Shopper play the rounds; Shopper
 * acts through Driver and Player, and the driver's transcript collects the commands. Prices checks
 * each change between two states for coins and goods that do not match. ReadHoldings reads the
 * same keys from a save file in the same form, so that a killed run's save can be compared with
 * the recorded states.
 */
#include "kill/Playthrough.h"

#include <numeric>
#include <sstream>

#include "city/BuildItem.h"
#include "city/BuildMgr.h"
#include "city/MyController.h"
#include "core/UIExtend.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/store/Database.h"
#include "prove/Player.h"
#include "save/DataMgr.h"
#include "screens/App.h"

namespace Quarvel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCoinKey = "CoinSign";
/// What coins buy: the steps of every building, and the skins owned of each kind.
constexpr const char* kGoodsKeys[] = {"Pref_Building", "CarSkinSign", "PersonSkin", "ParticleSkin", "SceneSkinSign"};
constexpr const char* kLevelKey = "LevelSign";
constexpr int kFirstLevel = 5;
constexpr int kFirstCoins = 12000;
// The recorded commands hold pixel positions, and the kill tool starts quarvel-drive without
// --size, so this has to equal that program's default.
constexpr glm::ivec2 kScreen{720, 1280};
constexpr Vec2 kShopList{360, 900};
constexpr int kMostScrolls = 30;
constexpr int kMostPans = 60;
constexpr float kNearBuilding = 4;
constexpr float kPanPixelsPerUnit = 30;
// The limit on each axis of one drag. From the middle of the screen, 360 by 640, it keeps the end
// between 60 and 660 across and between 340 and 940 down.
constexpr float kLongestPan = 300;

// The running store and the save file both pass through this, so their values compare as plain
// text.
std::string AsText(const Store::Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// A key that the store lacks is left out, not entered as empty. ReadHoldings does the same, which
// keeps the two maps comparable.
Holdings HeldNow() {
  Holdings held;
  const Store& store = Runtime::Instance().store;
  for (const char* key : {kCoinKey, kLevelKey}) {
    if (const auto value = store.Get(key)) held[key] = AsText(*value);
  }
  for (const char* key : kGoodsKeys) {
    if (const auto value = store.Get(key)) held[key] = AsText(*value);
  }
  return held;
}

int CoinsIn(const Holdings& held) {
  const auto coins = held.find(kCoinKey);
  return coins == held.end() ? 0 : std::stoi(coins->second);
}

// "0,2,1" gives 0, 2 and 1, and a missing key gives an empty list. A piece that does not start
// with a number makes std::stoi throw.
std::vector<int> ListIn(const Holdings& held, const std::string& key) {
  std::vector<int> values;
  const auto list = held.find(key);
  if (list == held.end()) return values;
  std::istringstream text(list->second);
  for (std::string piece; std::getline(text, piece, ',');) values.push_back(std::stoi(piece));
  return values;
}

/// What coins buy, at the prices of the game's tables.
struct Prices {
  /// Of each step, by building.
  std::map<int, std::vector<int>> buildings;
  /// Of each skin that coins buy, by kind and then id.
  std::map<int, std::map<int, int>> skins;

  static std::optional<Prices> FromGame() {
    // Gives nothing until both objects exist; Record then tries again at the next change.
    if (!DataMgr::Instance || !App::instance) return std::nullopt;
    Prices prices;
    // The buildings are numbered from 1 without a gap.
    try {
      for (int id = 1;; ++id) prices.buildings[id] = DataMgr::Instance->GetBuildDataById(id).cost;
    } catch (const std::out_of_range&) {
      prices.buildings.erase(std::prev(prices.buildings.end()));
    }
    for (const SkinType type : {SkinType::Car, SkinType::Person, SkinType::Particle, SkinType::Scene}) {
      for (const Catalogues::Skin& skin : App::instance->Skins(type)) {
        if (skin.unlockType == UnlockType::Coin) prices.skins[static_cast<int>(type)][skin.id] = skin.count;
      }
    }
    return prices;
  }

  /// What the goods in the save cost.
  int ValueOf(const Holdings& held) const {
    int value = 0;
    const std::vector<int> steps = ListIn(held, kGoodsKeys[0]);
    for (const auto& [id, cost] : buildings) {
      // The list is indexed by building id and holds the steps built. Costs of 100, 200 and 300
      // with 2 steps built add up to 300. An id past the end of the list counts as unbuilt, and
      // std::min keeps the sum within the price list.
      const int built = id < std::ssize(steps) ? std::min(steps[id], static_cast<int>(std::ssize(cost))) : 0;
      value += std::accumulate(cost.begin(), cost.begin() + built, 0);
    }
    for (const auto& [type, ofKind] : skins) {
      // The keys after the first must stand in the order of SkinType's numbers, because the kind
      // picks its key by position.
      const std::vector<int> owned = ListIn(held, kGoodsKeys[1 + type]);
      for (const auto& [id, price] : ofKind) {
        if (id < std::ssize(owned) && owned[id] > 0) value += price;
      }
    }
    return value;
  }

  /// Coins may be earned with nothing bought, or paid for goods of exactly their price; nothing else.
  std::optional<std::string> FaultBetween(const Holdings& before, const Holdings& after) const {
    // Going from 500 coins to 300 while the goods gain 200 in value passes; the same payment with
    // no gain is a fault. Coins earned in the same step as a purchase also break the equality, so
    // the two have to fall in different frames.
    const int paid = CoinsIn(before) - CoinsIn(after);
    const int bought = ValueOf(after) - ValueOf(before);
    if (bought == 0 && paid <= 0) return std::nullopt;
    if (bought > 0 && paid == bought) return std::nullopt;
    return fmt::format("{} coins were paid for goods worth {}", paid, bought);
  }
};

bool InView(std::string_view screen) { return std::ranges::count(View::Screens(), screen) > 0; }

/// Walks the scripted player through its rounds, with the driver noting every command.
class Shopper {
 public:
  Shopper(Driver& driver, Playthrough& playthrough) : m_driver(driver), m_player(driver), m_playthrough(playthrough) {}

  // Each step leaves the game where the next one expects it. The skin comes before the building,
  // so it has first call on the coins.
  void PlayRound() {
    StartLevel();
    BuySkin();
    UpgradeBuilding();
    // The city leads back to the start of the level.
    StartLevel();
    WinLevel();
  }

 private:
  void StartLevel() {
    m_player.Await("the start", [] { return InView("StartPanel"); });
    m_player.Press("StartBtn");
    m_driver.Wait(1);
    CloseDialogs();
  }

  /// Closes the dialogs that a level may open by itself.
  void CloseDialogs() {
    const std::pair<const char*, const char*> dialogs[] = {{"LevelGiftPanel", "closeBtn"},
                                                           {"TimeCrossPanel", "returnBtn"}};
    // Closing one dialog may bring another into view, so the passes go on until one of them closes
    // nothing.
    for (bool closed = true; closed;) {
      closed = false;
      for (const auto& [dialog, way] : dialogs) {
        if (!InView(dialog)) continue;
        m_player.Press(fmt::format("{}/{}", dialog, way));
        m_driver.Wait(1);
        closed = true;
      }
    }
    m_driver.Wait(0.5);
  }

  void WinLevel() {
    // Read before the win, because the wait at the end looks for exactly one level more.
    const int level = DataMgr::Instance->GetLevel();
    CloseDialogs();
    m_player.ClearLot(level, fmt::format("solutions/lv_{}", level));
    // Some levels give a skin before the coins.
    m_player.Await("the win", [&] {
      // This condition acts as well as looks: it presses Use whenever that button is ready, and
      // holds only once the skin's dialog is gone and the win's button can be found.
      const std::optional<View::Target> use = Driver::FindButton("SkinGetPop/Use");
      if (use && use->interactable) m_driver.Press("SkinGetPop/Use");
      return !InView("SkinGetPop") && Driver::FindButton("seeAdBtn");
    });
    // The one way past the win without a video: ask for one and walk out of it.
    m_player.Press("seeAdBtn");
    m_player.Press("Btn_CloseVideo");
    // While the cover is up, nothing outside it can be reached by a tap, so startBtn has to wait
    // for it to go.
    m_player.Await("the video to end", [] { return !Runtime::Instance().Cover(); });
    m_player.Press("startBtn");
    m_player.Await("the next level", [&] { return DataMgr::Instance->GetLevel() == level + 1; });
    ++m_playthrough.levelsWon;
  }

  /// The cheapest car that coins buy and that the player has not got.
  static std::optional<int> SkinToBuy() {
    // The best so far is looked up by its id, so a skin's id must also be its place in the list.
    // Of two skins at the same price the earlier one stays.
    std::optional<int> cheapest;
    const std::vector<Catalogues::Skin>& cars = App::instance->Skins(SkinType::Car);
    for (const Catalogues::Skin& skin : cars) {
      if (skin.unlockType != UnlockType::Coin || DataMgr::Instance->IsUnlocked(SkinType::Car, skin.id)) continue;
      if (skin.count > DataMgr::Instance->GetCoin()) continue;
      if (!cheapest || skin.count < cars.at(*cheapest).count) cheapest = skin.id;
    }
    return cheapest;
  }

  void BuySkin() {
    const std::optional<int> skin = SkinToBuy();
    if (!skin) return;
    CloseDialogs();
    m_player.Press("SkinBtn");
    m_driver.Wait(0.5);
    m_player.Press("Btn_TabCar");
    m_driver.Wait(0.1);
    const std::string cell = fmt::format("Skin{}", *skin);
    for (int turn = 0; turn < kMostScrolls && !Driver::FindButton(cell); ++turn) {
      m_driver.Wheel(kShopList, -1);
      m_driver.Wait(0.3);
    }
    // The first tap may only show the skin.
    for (int tap = 0; tap < 3 && !DataMgr::Instance->IsUnlocked(SkinType::Car, *skin); ++tap) {
      m_player.Press(cell);
      m_driver.Wait(0.5);
    }
    // Asks the game's data and not the screen, so a recording cannot go on as if a purchase had
    // been made that was not.
    if (!DataMgr::Instance->IsUnlocked(SkinType::Car, *skin)) {
      throw std::runtime_error(fmt::format("car skin {} was not bought", *skin));
    }
    ++m_playthrough.skinsBought;
    m_player.Press("Btn_Back");
    m_driver.Wait(0.5);
  }

  // Takes the first slot whose next step can be paid for, not the cheapest. The state counts the
  // steps done, so cost.at(2) is the price of the third. Locked and complete slots have no next
  // step and are passed over before that lookup.
  static std::optional<int> BuildingToUpgrade() {
    for (const Handle<BuildItem>& slot : BuildMgr::Current().Slots()) {
      const int state = slot->ShownState();
      if (state == BuildItem::kLocked || state == kBuildComplete) continue;
      if (DataMgr::Instance->GetBuildDataById(slot->Id()).cost.at(state) > DataMgr::Instance->GetCoin()) continue;
      return slot->Id();
    }
    return std::nullopt;
  }

  static Handle<BuildItem> Slot(int id) {
    for (const Handle<BuildItem>& slot : BuildMgr::Current().Slots()) {
      if (slot->Id() == id) return slot;
    }
    throw std::runtime_error(fmt::format("no building {} in the city", id));
  }

  static Vec2 OnScreen(Vec3 world) { return View::Flipped(Camera::Main()->WorldToScreen(world)); }

  // Also makes sure that MyController::Instance is set before PanTo dereferences it.
  void AwaitCamera() {
    m_player.Await("the city's camera",
                   [] { return MyController::Instance && MyController::Instance->TakesTouches(); });
  }

  // Drags the view in steps and measures the way again after each, so an inexact drag is made up
  // for by the next one. It gives up after kMostPans.
  void PanTo(int id) {
    const Vec2 middle = Vec2{kScreen} / 2.0f;
    for (int pan = 0; pan < kMostPans; ++pan) {
      AwaitCamera();
      const MyController& eye = *MyController::Instance;
      const Vec3 way = Slot(id)->GetNode().Position() - eye.Focus();
      if (glm::length(way) < kNearBuilding) return;
      const Node& camera = eye.GetNode();
      // The ground follows the finger, so the drag goes against the way: a building 5 units to the
      // right asks for -150 pixels across. One 20 units away asks for -600, is cut to -300, and
      // leaves the rest to the next turn.
      const Vec2 drag = Vec2{-glm::dot(way, camera.Right()), glm::dot(way, camera.Forward())} * kPanPixelsPerUnit;
      m_driver.Drag(middle, middle + glm::clamp(drag, -kLongestPan, kLongestPan));
    }
    throw std::runtime_error(fmt::format("building {} is beyond the camera's reach", id));
  }

  void UpgradeBuilding() {
    CloseDialogs();
    m_player.Press("BuildBtn");
    m_player.Await("the city", [] { return InView("BuildMainPanel"); });
    AwaitCamera();
    if (const std::optional<int> id = BuildingToUpgrade()) {
      // The upgrade is confirmed by this number rising, since a press on the button alone proves
      // nothing.
      const int before = DataMgr::Instance->GetBuildStateById(*id);
      PanTo(*id);
      m_driver.Tap(OnScreen(Slot(*id)->GetNode().Position()));
      m_player.Await("the building's dialog", [] { return InView("BuildUpPanel"); });
      // The dialog counts as in view as soon as it paints something, so its pop-in is given time
      // to finish before the press.
      m_driver.Wait(UIExtend::kPopInSeconds);
      m_player.Press("buildUpBtn");
      m_player.Await("the upgrade", [&] { return DataMgr::Instance->GetBuildStateById(*id) > before; });
      ++m_playthrough.upgrades;
      m_driver.Wait(2);
      // The dialog may have gone by itself, so it is closed only if it still shows.
      if (InView("BuildUpPanel")) m_player.Press("BuildUpPanel/closeBtn");
      m_player.Await("the city to settle", [] { return !InView("BuildUpPanel"); });
      AwaitCamera();
    }
    m_player.Press("returnBtn");
  }

  Driver& m_driver;
  Player m_player;
  Playthrough& m_playthrough;
};

}  // namespace

void PrepareSave(const fs::path& folder) {
  const std::pair<const char*, std::int64_t> values[] = {{kLevelKey, kFirstLevel}, {kCoinKey, kFirstCoins},
                                                         {"LevelGiftGot", 1000},   {"NewYearSignInNumsSign", 7},
                                                         {"BuildUsedSign", 2},     {"BuildGuideSign", 2}};
  Store store(folder);
  for (const auto& [key, value] : values) store.Set(key, value);
}

Playthrough Record(const fs::path& folder, int rounds) {
  Playthrough playthrough;
  Game::Options options;
  options.dataFolder = folder;
  options.screenSize = kScreen;
  // The same starting date as quarvel-drive's default, so that a replay without --now starts at
  // the same time.
  Driver driver(options, ParseLocalTime(Driver::kDefaultDate));
  driver.transcript = [&](const std::string& line) { playthrough.commands.push_back(line); };

  // At the start of a frame the save holds what the frame before wrote. A fault thrown here would be caught and
  // logged by the game, so it is kept for later.
  std::vector<std::string> faults;
  // Known once the main scene has been; no purchase comes before.
  std::optional<Prices> prices;
  // Adds a state only when it differs from the last, so neighbours in the list are never equal.
  // Prices are fetched at the first change that finds them ready, and changes before that go
  // unchecked.
  const auto look = [&] {
    Holdings held = HeldNow();
    if (!playthrough.states.empty()) {
      if (held == playthrough.states.back()) return;
      if (!prices) prices = Prices::FromGame();
      if (const auto fault = prices ? prices->FaultBetween(playthrough.states.back(), held) : std::nullopt; fault) {
        faults.push_back(fmt::format("after frame {}: {}", playthrough.frames, *fault));
      }
    }
    playthrough.states.push_back(std::move(held));
  };
  // Puts the starting save in the list before any frame runs, so a game killed before its first
  // write still matches a recorded state.
  look();
  const Object owner;
  Runtime::Instance().frameBegan.Connect(owner, [&] {
    ++playthrough.frames;
    look();
  });

  Shopper shopper(driver, playthrough);
  for (int round = 0; round < rounds; ++round) shopper.PlayRound();
  // Each look comes at the start of a frame, so one more frame is needed to see what the last one
  // wrote.
  driver.Frames(1);
  if (!faults.empty()) throw std::runtime_error(fmt::format("a purchase was half done {}", fmt::join(faults, "; ")));
  if (driver.Errors() > 0) throw std::runtime_error("the game logged an error");
  return playthrough;
}

Holdings ReadHoldings(const fs::path& file) {
  Database database(file);
  Holdings held;
  // The cast gives each key as text, which the std::get below relies on, since it throws for any
  // other type.
  for (const auto& row : database.Run("SELECT CAST(key AS TEXT), value FROM prefs")) {
    if (!row[0] || !row[1]) continue;
    const std::string& key = std::get<std::string>(*row[0]);
    const bool tracked = key == kCoinKey || key == kLevelKey || std::ranges::count(kGoodsKeys, key) > 0;
    if (tracked) held[key] = AsText(*row[1]);
  }
  return held;
}

}  // namespace Quarvel
