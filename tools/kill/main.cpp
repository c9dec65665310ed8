/*
 * Records one scripted playthrough in this process, replays it once in quarvel-drive, then kills
 * quarvel-drive again and again and counts the saves that failed the check. The stages share one
 * `KillPlan`, whose start save has to be prepared before any of them runs. A failed save or an
 * exception gives exit code 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "kill/Kills.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  using namespace Quarvel;

  try {
    KillPlan plan;
    // Defaults are set before their options are added, since `capture_default_str` copies the
    // value for the help text at that moment.
    plan.kills = 500;
    int rounds = 6;
    CLI::App app(
        "Plays a player who wins levels and buys skins and buildings, then plays the same again in quarvel-drive and "
        "kills it with SIGKILL at random moments. After each kill the save must open in the game, and hold coins and "
        "goods that the game held together at the end of some frame.");
    app.add_option("--kills", plan.kills, "How many times to kill the game")->capture_default_str();
    app.add_option("--rounds", rounds, "Rounds of the playthrough: each a level, a skin and an upgrade")
        ->capture_default_str();
    // Half the hardware threads, so 8 give 4 jobs. The count may be 0 when it is unknown, and 1 /
    // 2 is 0 as well, hence the floor of 1.
    plan.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2);
    app.add_option("--jobs", plan.jobs, "Games killed side by side")->capture_default_str()->check(CLI::PositiveNumber);
    app.add_option("--seed", plan.seed, "Seeds the moments of the kills")->capture_default_str();
    fs::path work;
    app.add_option("--work", work,
                   "A folder to play in, kept afterwards; by default a new one in the temporary folder");
    // Returns from `main` on a bad option or `--help`, before the work folder is touched.
    CLI11_PARSE(app, argc, argv);

    if (work.empty()) work = fs::temp_directory_path() / fmt::format("quarvel-kill-{}", getpid());
    fs::remove_all(work);
    fs::create_directories(work);
    plan.work = work;
    // Looked up beside the running program, so the current directory does not matter.
    plan.drive = fs::canonical("/proc/self/exe").parent_path() / "quarvel-drive";
    plan.startSave = work / "start";
    fs::create_directories(plan.startSave);
    PrepareSave(plan.startSave);

    const fs::path recorded = work / "recorded";
    // The recording plays on a copy, so that `plan.startSave` stays as prepared for the replay and
    // the kills.
    fs::copy(plan.startSave, recorded, fs::copy_options::recursive);
    const Playthrough playthrough = Record(recorded, rounds);
    fmt::print("Recorded: {} commands over {} frames; {} levels won, {} skins bought, {} upgrades; {} states held\n",
               playthrough.commands.size(), playthrough.frames, playthrough.levelsWon, playthrough.skinsBought,
               playthrough.upgrades, playthrough.states.size());

    const double seconds = Replay(plan, playthrough);
    fmt::print("Replayed in quarvel-drive in {:.1f} s, to the recorded end\n", seconds);

    const auto start = std::chrono::steady_clock::now();
    const KillFigures figures = Kill(plan, playthrough);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("Killed {} times in {:.0f} s, after {} to {} answered commands; {} had ended first\n", figures.kills,
               took, figures.fewestAnswers, figures.mostAnswers, figures.endedFirst);
    for (const std::string& failure : figures.failures) fmt::print("FAILED: {}\n", failure);
    fmt::print("{} of {} saves opened, whole and consistent\n", figures.kills - std::ssize(figures.failures),
               figures.kills);
    if (!figures.failures.empty()) return 1;
    fs::remove_all(work);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "quarvel-kill: {}\n", error.what());
    return 1;
  }
}
