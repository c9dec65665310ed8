// quarvel-tour: contact sheets of every screen, theme and city at the three screen shapes. See docs/tour.md.
#include <CLI/CLI.hpp>

#include "drive/Protocol.h"
#include "engine/base/Log.h"
#include "tour/Tour.h"

using namespace Quarvel;

// Takes the four tours at one shape before going on to the next, since `settings.screen` holds a
// single shape at a time. A bad shape or any other exception ends the whole run with a failure.
int main(int argc, char** argv) {
  try {
    TourSettings settings;
    std::vector<std::string> shapes{"720x1280", "1080x2340", "1536x2048"};
    CLI::App app("Takes pictures of every screen, theme and city of the game, and lays them out on contact sheets.");
    app.add_option("out", settings.out, "The folder to write to")->required();
    app.add_option("--shapes", shapes, "Screen sizes, in pixels")->capture_default_str();
    app.add_flag("--short", settings.shortRun, "A few stops of each kind, at the first shape only");
    CLI11_PARSE(app, argc, argv);
    // Keeps the first shape given, so `--shapes` still decides which one a short run uses.
    if (settings.shortRun) shapes.resize(1);

    using Tour = std::vector<Stop> (*)(const TourSettings&);
    const std::pair<const char*, Tour> sheets[] = {
        {"flow", TourFlow}, {"screens", TourScreens}, {"themes", TourThemes}, {"cities", TourCities}};
    for (const std::string& shape : shapes) {
      settings.screen = ParseScreenSize(shape);
      for (const auto& [name, tour] : sheets) {
        const std::vector<Stop> stops = tour(settings);
        fmt::print("{} {}: {} pictures\n", shape, name, stops.size());
        // Output to a pipe or a file is buffered, so without this the progress of a long run would
        // show late.
        std::fflush(stdout);
        if (!stops.empty()) SaveSheet(settings, name, stops);
      }
    }
    fmt::print("{} stops failed; {} errors logged\n", FailedStops(), Log::ErrorCount());
    // Logged errors are only printed above; the exit code goes by stops left out, at whichever
    // shape.
    return FailedStops() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
