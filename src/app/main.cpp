/*
 * Reads the command line, opens a window and runs the game in it. Play fills in the options that
 * the command line does not give, and makes the window first because the screen size is taken from
 * it. An exception from any of this becomes a line on standard error and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/window/Window.h"

namespace {

using namespace Quarvel;

std::filesystem::path DefaultDataFolder() {
  const auto variable = [](const char* name) -> std::filesystem::path {
    const char* value = std::getenv(name);
    // An unset variable gives null, which no path can be built from, so unset and empty come out
    // the same.
    return value ? value : "";
  };
  // A relative path is passed over, as the XDG rules ask.
  if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "quarvel";
  if (const auto home = variable("HOME"); !home.empty()) return home / ".local/share/quarvel";
  throw std::runtime_error("There is no home folder to keep the save in. Name a folder with --data-dir.");
}

void Play(Game::Options options) {
  Window window("Quarvel");
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  options.screenSize = window.GetViewport().size;
  options.seed = std::random_device{}();

  // Locals are destroyed in reverse order, so the game closes while its window still exists.
  Game game(options);
  Mixer::Instance().OpenDevice();
  window.SetIcon(*Assets::Load<Sprite>("app/icon"));
  window.Run(game.runtime);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Game::Options options;
    CLI::App app("Quarvel: swipe the cars out of the lot.");
    app.add_option("--data-dir", options.dataFolder, "The folder of the save; by default $XDG_DATA_HOME/quarvel");
    app.add_flag("--debug", options.debug, "Opens the debug panel to this player");
    // On a bad option or --help, this macro prints its text and returns from main.
    CLI11_PARSE(app, argc, argv);
    Play(std::move(options));
  } catch (const std::exception& error) {
    std::cerr << "quarvel: " << error.what() << '\n';
    return 1;
  }
}
