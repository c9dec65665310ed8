#include <CLI/CLI.hpp>
#include <climits>
#include <sstream>

#include "engine/ui/Text.h"
#include "prove/Proofs.h"
#include "prove/Workers.h"

namespace Quarvel {
namespace {

constexpr int kLevels = 1200;
constexpr int kProgressEvery = 100;

int ProveLevels(int first, int last) {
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
    if (++won % kProgressEvery == 0) fmt::print("{} levels won\n", won);
  });
  fmt::print("Levels: {} of {} won\n", won, won + failures);
  if (won > 0) fmt::print("The least left over: {} steps, {} seconds\n", least.steps, least.seconds);
  return failures;
}

}  // namespace
}  // namespace Quarvel

int main(int argc, char** argv) {
  using namespace Quarvel;

  std::pair<int, int> range{1, kLevels};
  CLI::App app("Wins levels in the real game, by pointer alone, at no more than one swipe in two seconds.");
  app.add_option("range", range, "FROM TO; without it, everything")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  try {
    Log::SetPrintLevel(Log::Level::Error);
    RequireFont();  // Once, for all the workers.
    return ProveLevels(range.first, range.second) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
