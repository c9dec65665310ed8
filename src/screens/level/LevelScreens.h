// Opens the screens round a level.
#pragma once

#include "play/Lot.h"

namespace Quarvel::LevelScreens {

/// Before an attempt: the start screen over the hidden display, or the challenge list for a player who comes from one.
void OpenStartPanel();
/// Calls `opened` once the screen is there.
void OpenWinPanel(std::function<void(Node&)> opened);
/// Also for a pedestrian hit in a challenge lot.
void OpenFailPanel(const Loss& loss);
/// "ItemRemoveCarPop", "ItemAddWalkPop" or "ItemAddTimePop", over the hidden display of either lot. With no parked car
/// left to remove, the first says so instead. Nothing opens over a lot that is won, lost or given up.
void OpenItemPop(std::string_view key);
void OpenHumanCoinPanel();

}  // namespace Quarvel::LevelScreens
