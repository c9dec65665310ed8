// A scripted player who wins levels, buys skins in the shop and upgrades buildings in the city, played once in this
// process while every frame's save is watched. What it did is kept as the driver's command lines, to be played again
// in quarvel-drive; what the save held after each frame is kept as the states that a killed game may leave behind.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Quarvel {

/// The keys of the save that hold the coins and what they have bought, with their values as text.
using Holdings = std::map<std::string, std::string>;

struct Playthrough {
  std::vector<std::string> commands;
  /// In the order that the save held them, each once.
  std::vector<Holdings> states;
  int frames = 0;
  int levelsWon = 0;
  int skinsBought = 0;
  int upgrades = 0;
};

/// Writes the save that the playthrough starts from into `folder`.
void PrepareSave(const std::filesystem::path& folder);

/// Plays `rounds` rounds on the save in `folder`, each a level won, a skin bought when the coins allow, and a building
/// upgraded. Throws when a purchase reaches the save over more than one frame, or the player cannot go on.
Playthrough Record(const std::filesystem::path& folder, int rounds);

/// The holdings in a save file, read as the game reads them. Throws when the file cannot be read.
Holdings ReadHoldings(const std::filesystem::path& file);

}  // namespace Quarvel
