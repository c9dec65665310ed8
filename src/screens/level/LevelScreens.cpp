#include "screens/level/LevelScreens.h"

namespace Quarvel::LevelScreens {

void OpenStartPanel() {}

void OpenWinPanel(Action opened) { opened(); }

void OpenFailPanel(const Loss&) {}

void OpenItemPop(std::string_view) {}

void OpenHumanCoinPanel() {}

}  // namespace Quarvel::LevelScreens
