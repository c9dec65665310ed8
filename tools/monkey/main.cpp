/*
 * Two subcommands share this entry: play runs random sessions, each in a worker process of its
 * own, while soak is called in this process. A session's figures come back as a line of text,
 * since a worker shares no memory with its parent; Play reads that line into totals for each save.
 * A run is known by its number alone, from which both sides work out its save and seed. The font
 * is asked for before the first worker starts, and the exit status is 0 when nothing failed.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <set>
#include <sstream>

#include "engine/ui/Text.h"
#include "monkey/RandomPlayer.h"
#include "monkey/Soak.h"
#include "prove/Workers.h"

namespace Quarvel::Monkey {
namespace {

struct PlayOptions {
  std::string save = "all";
  std::uint64_t seed = 1;
  int runs = 1;
  int actions = 2000;
  int reachEvery = 2500;
  bool trace = false;
};

// The folder is named after the process that makes this call. Play calls it inside the job, so
// each worker gets a folder of its own and runs side by side don't share a save.
RandomPlayer::Settings SettingsOf(const PlayOptions& options, SaveKind save, std::uint64_t seed) {
  return {.save = save,
          .seed = seed,
          .actions = options.actions,
          .reachEvery = options.reachEvery,
          .trace = options.trace,
          .folder = std::filesystem::temp_directory_path() / fmt::format("quarvel-monkey-{}", getpid())};
}

// Returns seven numbers with spaces between, in the order in which Play's done callback reads
// them; a change here needs the same change there. The folder goes on success and on failure
// alike. An error is printed here and thrown on, so that the worker ends with a failure and the
// run isn't counted as held.
std::string PlayOne(const RandomPlayer::Settings& settings) {
  try {
    const RunReport report = RandomPlayer(settings).Run();
    std::filesystem::remove_all(settings.folder);
    return fmt::format("{} {} {} {} {} {} {}", report.actions, report.restarts, report.levelsGained,
                       report.medalsGained, report.longestWayBack, report.screensSeen.size(), report.scenesSeen.size());
  } catch (const std::exception& error) {
    std::filesystem::remove_all(settings.folder);
    fmt::print(stderr, "{}\n", error.what());
    throw;
  }
}

struct Totals {
  int runs = 0;
  long long actions = 0;
  long long restarts = 0;
  long long levels = 0;
  long long medals = 0;
  int longestWayBack = 0;
  std::size_t mostScreens = 0;
  std::size_t mostScenes = 0;
};

int Play(const PlayOptions& options) {
  std::vector<SaveKind> saves(std::begin(kSaveKinds), std::end(kSaveKinds));
  if (options.save != "all") saves = {SaveKindNamed(options.save).value()};
  // Run n plays save n % saves from seed first + n / saves, so that all the saves go side by side.
  const int count = options.runs * static_cast<int>(saves.size());
  // With three saves and a first seed of 1, run 4 plays save 4 % 3 = 1 with seed 1 + 4 / 3 = 2.
  const auto settingsOf = [&](int run) {
    return SettingsOf(options, saves[run % saves.size()],
                      options.seed + static_cast<std::uint64_t>(run) / saves.size());
  };
  std::map<SaveKind, Totals> totals;
  // The runs that delivered their figures; a number absent from it at the end belongs to a run
  // that failed.
  std::set<int> held;
  const auto done = [&](int run, const std::string& answer) {
    // Only the sizes of the two sets of names cross the pipe, so they are read into numbers beside
    // the report rather than into it.
    RunReport report;
    std::size_t screens = 0;
    std::size_t scenes = 0;
    std::istringstream(answer) >> report.actions >> report.restarts >> report.levelsGained >> report.medalsGained >>
        report.longestWayBack >> screens >> scenes;
    Totals& total = totals[settingsOf(run).save];
    ++total.runs;
    total.actions += report.actions;
    total.restarts += report.restarts;
    total.levels += report.levelsGained;
    total.medals += report.medalsGained;
    total.longestWayBack = std::max(total.longestWayBack, report.longestWayBack);
    total.mostScreens = std::max(total.mostScreens, screens);
    total.mostScenes = std::max(total.mostScenes, scenes);
    held.insert(run);
  };
  const int failures = RunInWorkers(
      "Run", 0, count - 1, [&](int run) { return PlayOne(settingsOf(run)); }, done);

  long long actions = 0;
  for (const SaveKind save : saves) {
    // A save whose runs all failed has no entry yet; the lookup makes one with zeros, and its line
    // is still printed.
    const Totals& total = totals[save];
    actions += total.actions;
    fmt::print(
        "The {} save: {} runs held, {} actions; {} restarts; {} levels and {} medals gained; at most {} screens and "
        "{} scenes seen in a run; the longest way back to a level took {} steps\n",
        NameOf(save), total.runs, total.actions, total.restarts, total.levels, total.medals, total.mostScreens,
        total.mostScenes, total.longestWayBack);
  }
  for (int run = 0; run < count; ++run) {
    if (!held.contains(run))
      fmt::print("Run {} failed; to play it again: {}\n", run, RandomPlayer::ReplayCommand(settingsOf(run)));
  }
  fmt::print("{} actions held, {} runs failed\n", actions, failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace Quarvel::Monkey

int main(int argc, char** argv) {
  using namespace Quarvel;
  using namespace Quarvel::Monkey;

  try {
    CLI::App app("Plays the real game at random, or for a long time, and checks that it holds up.");
    // Exactly one subcommand must be given, so a command line that parses without play has chosen
    // soak.
    app.require_subcommand(1);

    PlayOptions play;
    CLI::App* playing = app.add_subcommand("play", "Random actions from new, middle and finished saves");
    playing->add_option("--save", play.save, "new, middle, finished or all")
        ->check(CLI::IsMember({"new", "middle", "finished", "all"}))
        ->capture_default_str();
    playing->add_option("--seed", play.seed, "The first seed; each run takes the next")->capture_default_str();
    playing->add_option("--runs", play.runs, "Runs from each save, side by side")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    playing->add_option("--actions", play.actions, "Actions in each run")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    playing->add_option("--reach-every", play.reachEvery, "Actions between the checks that a level is within reach")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    playing->add_flag("--trace", play.trace, "Prints every action");

    SoakSettings soak;
    CLI::App* soaking = app.add_subcommand("soak", "Levels won one after another, with trips to the other scenes");
    soaking->add_option("--levels", soak.levels, "Levels to win")->check(CLI::Range(1, 1200))->capture_default_str();
    soaking->add_option("--excursions", soak.excursions, "Trips out of the main scene and back")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();

    // Returns from main by itself on a bad command line and after --help; nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    Log::SetPrintLevel(Log::Level::Error);
    RequireFont();
    if (*playing) return Play(play);
    return RunSoak(soak) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
