// The skins and the tasks, as assets/tables lists them. A bad table is logged with its file and line, and reads as
// empty.
#pragma once

#include <string_view>
#include <vector>

#include "save/SkinInfo.h"
#include "save/TaskSO.h"

namespace Quarvel::Catalogues {

struct Skin : SkinInfo {
  std::string name;
};

/// The skins of one kind; a skin's position is its id.
std::vector<Skin> LoadSkins(SkinType type);
/// `period` is "daily" or "weekly".
std::vector<TaskSO> LoadTasks(std::string_view period);

}  // namespace Quarvel::Catalogues
