/*
 * Turns the command line into a `Settings` and hands it to `ProduceCarMap`. `RunCommand` starts
 * from the defaults in `Settings`, lets the parser overwrite those that were given, and turns the
 * result of the run into an exit code. Whether the values make sense together is checked by the
 * run, not here.
 */
#include "levelgen/Command.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "levelgen/ProduceCarMap.h"

namespace Quarvel::LevelGen {
namespace {

// Adds an option that takes two numbers, such as `--lot-size 32 20`. The callback keeps references
// to `first` and `second` and writes to them during the parse, so both must outlive it. The
// default text is put together by hand because a function option has no variable to take it from.
void AddPair(CLI::App& app, const std::string& name, int& first, int& second, const std::string& help) {
  const auto store = [&](const std::pair<int, int>& pair) { std::tie(first, second) = pair; };
  app.add_option_function<std::pair<int, int>>(name, store, help)->default_str(fmt::format("{} {}", first, second));
}

void AddOptions(CLI::App& app, Settings& settings) {
  // Applies to the options added after it, so it has to come first.
  app.option_defaults()->always_capture_default();
  app.add_option("--out", settings.outFolder, "Where the maps and their tile set go")->required()->default_str("");
  app.add_option("--maps", settings.needMapNums, "Maps to write");
  app.add_option("--min-cars", settings.minNeedCar, "Fewest cars of a map that is kept");
  AddPair(app, "--obstacles", settings.produceObstacleMinSet, settings.produceObstacleMaxSet,
          "Fewest and most obstacles");
  app.add_option("--seed", settings.seed, "The same seed gives the same maps");
  app.add_option("--crowding", settings.crowedRate, "Percent chance that a place along a slide is tried");
  app.add_option("--failures", settings.wrongProduceTimes, "Stopped slides after which a map is full");
  app.add_option("--small", settings.produceSmallSet, "Percent share of small cars");
  app.add_option("--middle", settings.produceMiddleSet, "Percent share of middle cars");
  app.add_option("--big", settings.produceBigSet, "Percent share of big cars");
  app.add_option("--open-walls", settings.emptyWall, "Percent chance that a border cell is open");
  app.add_option("--name", settings.levelFileName, "Prefix of the file names");
  app.add_option("--first-number", settings.levelFileStartIndex, "Number of the first file");
  app.add_option("--people", settings.levelPeopleNums, "Empty people layers in each map");
  app.add_option("--first-people-id", settings.startPeopleIndex, "Layer id of the first people layer");
  AddPair(app, "--lot-size", settings.inWidth, settings.inLength, "Rows and columns of the lot");
  AddPair(app, "--map-size", settings.outWidth, settings.outLength, "Rows and columns of the template map");
  app.add_option("--tries", settings.maxTries, "Tries for each map before giving up");
  app.add_option("--data", settings.dataFolder, "Folder of LevelModel.tmx, PeopleModel.txt and tiles/");
}

}  // namespace

int RunCommand(int argc, const char* const* argv, std::ostream& log) {
  // The data folder fixed at build time is the default, which `--data` replaces.
  Settings settings{.dataFolder = QUARVEL_LEVELGEN_DATA};
  CLI::App app("Writes random parking lots as maps for the Tiled editor.");
  AddOptions(app, settings);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Also reached for `--help`, which CLI11 raises as a parse error and for which `exit` returns
    // 0.
    return app.exit(error, log, log);
  }
  return ProduceCarMap(settings, log).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Quarvel::LevelGen
