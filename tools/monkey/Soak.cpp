#include "monkey/Soak.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <ranges>

#include "core/SceneMgr.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "host/DontDestroy.h"
#include "monkey/Homeward.h"
#include "prove/Player.h"
#include "prove/Proofs.h"
#include "save/DataMgr.h"

namespace Quarvel::Monkey {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;
/// Of the memory in use: what the allocator may keep for itself from one trip to the next.
constexpr double kMemorySlackMiB = 24;

struct Sample {
  /// The skins in use and the scenery's parts. The puzzle wears the theme of the player's level, the skins stay
  /// loaded, and each look holds its own count.
  std::string look;
  int level = 0;
  int nodes = 0;
  int glObjects = 0;
  double residentMiB = 0;
  double heapMiB = 0;
};

double ResidentMiB() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

std::string LookOf(Node& scene) {
  const DataMgr& data = *DataMgr::Instance;
  std::string look =
      fmt::format("skins {} {} {} {}: ", data.CarIndex(), data.PersonIndex(), data.ParticleIndex(), data.SceneIndex());
  scene.Visit([&](Node& node) {
    if (node.name == "Scenery") {
      for (const Node* part : node.Children()) look += part->name + " ";
    }
    return true;
  });
  return look;
}

Sample Measure(Driver& driver) {
  driver.Wait(2);
  driver.Bench(2);  // Draws, so that what the screen needs of GL exists.
  return {LookOf(World::Instance().Scene()),
          DataMgr::Instance->GetLevel(),
          World::NodeCount(),
          Renderer::LiveGlObjects(),
          ResidentMiB(),
          static_cast<double>(mallinfo2().uordblks) / kMiB};
}

void Print(const Sample& sample, int trip) {
  fmt::print("trip {:3}  level {:4}  nodes {:5}  GL objects {:4}  resident {:7.1f} MiB  heap {:7.1f} MiB\n", trip,
             sample.level, sample.nodes, sample.glObjects, sample.residentMiB, sample.heapMiB);
  std::fflush(stdout);
}

class LongPlay {
 public:
  explicit LongPlay(Driver& driver) : m_driver(driver), m_player(driver), m_homeward(driver, m_random) {
    m_player.AwaitScene("Main");
  }

  void WinLevel() {
    const int level = DataMgr::Instance->GetLevel();
    if (!m_homeward.ReachMainLevel()) {
      throw std::runtime_error(fmt::format("no way back to level {}; {}", level, DescribeView()));
    }
    m_player.ClearLot(level, fmt::format("solutions/lv_{}", level));
    m_player.Await("the next level", [&] { return DataMgr::Instance->GetLevel() == level + 1; });
  }

  /// To the city, a challenge lot, and the first grid puzzle, where it measures, since that is the same on every trip;
  /// then home.
  Sample Trip(int trip) {
    SceneMgr::Instance->ToBuildScene();
    m_player.AwaitScene("Build");
    m_driver.Wait(1);
    DontDestroy::Instance->SetChallengeLevel(ChallengeOf(SimpleChallengeData::kLot, trip));
    SceneMgr::Instance->ToChallengeScene();
    m_player.AwaitScene("Challenge");
    m_driver.Wait(1);
    DontDestroy::Instance->SetChallengeLevel(ChallengeOf(SimpleChallengeData::kGridPuzzle, 0));
    SceneMgr::Instance->ToHrdScene();
    m_player.AwaitScene("Hrd");
    Sample sample = Measure(m_driver);
    SceneMgr::Instance->ToMainScene();
    m_player.AwaitScene("Main");
    m_sceneChanges += 4;
    return sample;
  }

  int SceneChanges() const { return m_sceneChanges; }

 private:
  /// The challenges of that kind in turn.
  static int ChallengeOf(int type, int trip) {
    std::vector<int> ids;
    for (const SimpleChallengeData& challenge : DataMgr::Instance->GetAllChallenges()) {
      if (challenge.type == type) ids.push_back(challenge.id);
    }
    return ids.at(static_cast<std::size_t>(trip) % ids.size());
  }

  Driver& m_driver;
  Random m_random{1};
  Player m_player;
  Homeward m_homeward;
  int m_sceneChanges = 0;
};

/// Over the second half of the trips, by which time every theme has been met: no look holds more at its last trip than
/// at its first, and the memory has not grown beyond the allocator's slack.
bool Flat(const std::vector<Sample>& samples) {
  const std::span<const Sample> later = std::span(samples).subspan(samples.size() / 2);
  std::map<std::string, std::pair<Sample, Sample>> firstAndLast;
  for (const Sample& sample : later) {
    firstAndLast.try_emplace(sample.look, sample, sample).first->second.second = sample;
  }
  bool flat = true;
  for (const auto& [look, ends] : firstAndLast) {
    const auto& [first, last] = ends;
    fmt::print("From level {} to {}, {}\n  nodes {} to {}, GL objects {} to {}\n", first.level, last.level, look,
               first.nodes, last.nodes, first.glObjects, last.glObjects);
    flat = flat && last.nodes <= first.nodes && last.glObjects <= first.glObjects;
  }
  const Sample& first = later.front();
  const Sample& last = later.back();
  const auto most = [&](double Sample::*member) { return std::ranges::max(samples, {}, member).*member; };
  fmt::print(
      "Resident {:.1f} to {:.1f} MiB (most {:.1f}), heap {:.1f} to {:.1f} MiB (most {:.1f}), from level {} to {}\n",
      first.residentMiB, last.residentMiB, most(&Sample::residentMiB), first.heapMiB, last.heapMiB,
      most(&Sample::heapMiB), first.level, last.level);
  return flat && last.heapMiB <= first.heapMiB + kMemorySlackMiB &&
         last.residentMiB <= first.residentMiB + kMemorySlackMiB;
}

}  // namespace

bool RunSoak(const SoakSettings& settings) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("quarvel-soak-{}", getpid());
  std::filesystem::remove_all(folder);
  Game::Options options = AtLevel(1);
  options.dataFolder = folder;
  std::vector<Sample> samples;
  int levels = 0;
  int sceneChanges = 0;
  try {
    Driver driver(options, ParseLocalTime(Driver::kDefaultDate));
    LongPlay play(driver);
    const int levelsPerTrip = std::max(1, settings.levels / std::max(settings.excursions, 1));
    for (int level = 1; level <= settings.levels; ++level) {
      play.WinLevel();
      ++levels;
      if (level % levelsPerTrip == 0 && std::ssize(samples) < settings.excursions) {
        samples.push_back(play.Trip(static_cast<int>(samples.size())));
        Print(samples.back(), static_cast<int>(samples.size()));
      }
      if (driver.Errors() > 0) throw std::runtime_error("an error was logged");
    }
    sceneChanges = play.SceneChanges();
  } catch (const std::exception& error) {
    fmt::print("Stalled after {} levels: {}\n", levels, error.what());
    std::filesystem::remove_all(folder);
    return false;
  }
  std::filesystem::remove_all(folder);
  fmt::print("{} levels won, {} scene changes\n", levels, sceneChanges);
  if (samples.empty()) return true;
  const bool flat = Flat(samples);
  fmt::print("{}\n", flat ? "Flat." : "GROWING.");
  return flat;
}

}  // namespace Quarvel::Monkey
