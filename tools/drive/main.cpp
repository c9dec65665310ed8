/*
 * Reads the options, starts the driver and answers each line of standard input with one line on
 * standard output until the input ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Driver.h"
#include "drive/Protocol.h"

int main(int argc, char** argv) {
  using namespace Quarvel;

  try {
    Game::Options options;
    std::string size = "720x1280";
    std::string now = Driver::kDefaultDate;
    CLI::App app("Runs Quarvel with no window: one command a line in, one line of JSON out. See docs/driver.md.");
    app.add_option("--data-dir", options.dataFolder, "The folder of save.db; without it nothing is kept");
    app.add_option("--size", size, "The screen, in pixels")->capture_default_str();
    app.add_option("--now", now, "The local time at the start")->capture_default_str();
    app.add_option("--seed", options.seed, "Seeds the game's random numbers")->capture_default_str();
    app.add_flag("--debug", options.debug, "Opens the debug panel to this player");
    app.add_option("--assets", options.extraAssetFolders, "A folder to search before the game's own assets");
    app.add_option("--scene", options.firstScene, "The address of the first scene; \"\" for none");
    // The macro returns from main by itself on a bad option or --help, so no driver is started
    // then.
    CLI11_PARSE(app, argc, argv);

    options.screenSize = ParseScreenSize(size);
    Driver driver(options, ParseLocalTime(now));
    // std::endl flushes each answer. Into a pipe they would otherwise gather in a buffer, and a
    // reader that counts answers, as the kill tool does, would fall behind the game.
    for (std::string line; std::getline(std::cin, line);) std::cout << Execute(driver, line) << std::endl;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
