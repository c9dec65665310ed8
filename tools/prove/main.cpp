/*
 * Proves ranges of levels and challenges, one worker process for each, and sums up the outcome.
 * The proof runs in the worker and throws when it fails; the callbacks run in this process and
 * count the wins. Levels come before challenges, and the exit status tells whether any failed.
 */
#include <CLI/CLI.hpp>
#include <climits>
#include <sstream>

#include "engine/ui/Text.h"
#include "prove/Proofs.h"
#include "prove/Workers.h"

namespace Quarvel {
namespace {

constexpr int kLevels = 1200;
constexpr int kChallenges = 120;
constexpr int kProgressEvery = 100;

int ProveLevels(int first, int last) {
  // Starts at the highest values so that the first win replaces both. Steps and seconds are
  // compared separately, so the two least values may come from different levels.
  Margin least{INT_MAX, INT_MAX};
  int won = 0;
  const auto prove = [](int level) {
    const Margin margin = ProveLevel(level);
    return fmt::format("{} {}", margin.steps, margin.seconds);
  };
  const int failures = RunInWorkers("Level", first, last, prove, [&](int, const std::string& answer) {
    Margin margin;
    std::istringstream(answer) >> margin.steps >> margin.seconds;
    least = {std::min(least.steps, margin.steps), std::min(least.seconds, margin.seconds)};
    // Counts wins, not level numbers, since the workers finish in any order.
    if (++won % kProgressEvery == 0) fmt::print("{} levels won\n", won);
  });
  fmt::print("Levels: {} of {} won\n", won, won + failures);
  if (won > 0) fmt::print("The least left over: {} steps, {} seconds\n", least.steps, least.seconds);
  return failures;
}

int ProveChallenges(int first, int last) {
  int won = 0;
  // ProveChallenge throws on anything but a full win, so there are no figures to hand back: an
  // answer that arrives is a win.
  const auto prove = [](int id) {
    ProveChallenge(id);
    return std::string();
  };
  const int failures = RunInWorkers("Challenge", first, last, prove, [&](int, const std::string&) { ++won; });
  fmt::print("Challenges: {} of {} won with three medals\n", won, won + failures);
  return failures;
}

}  // namespace
}  // namespace Quarvel

int main(int argc, char** argv) {
  using namespace Quarvel;

  try {
    std::pair<int, int> levels{1, kLevels};
    CLI::App app(
        "Wins levels and challenges in the real game, by pointer alone, at no more than one swipe in two seconds.");
    std::pair<int, int> challenges{1, kChallenges};
    const CLI::Option* someLevels = app.add_option("levels", levels, "FROM TO")->check(CLI::PositiveNumber);
    const CLI::Option* someChallenges =
        app.add_option("--challenges", challenges, "FROM TO")->check(CLI::Range(1, kChallenges));
    app.footer("With neither levels, it plays all levels and all challenges.");
    CLI11_PARSE(app, argc, argv);

    Log::SetPrintLevel(Log::Level::Error);
    RequireFont();  // Once, for all the workers.
    int failures = 0;
    // A range for one kind alone leaves the other out: "1 50" plays only levels, --challenges 1 5
    // only challenges. With both or neither given, both kinds are played.
    if (*someLevels || !*someChallenges) failures += ProveLevels(levels.first, levels.second);
    if (*someChallenges || !*someLevels) failures += ProveChallenges(challenges.first, challenges.second);
    // The count isn't returned itself: an exit status keeps its low eight bits, and 256 failures
    // would read as success.
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
