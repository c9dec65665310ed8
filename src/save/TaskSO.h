// One daily or weekly task (assets/tables/tasks.xml).
#pragma once

#include <string>

namespace Quarvel {

struct TaskSO {
  /// Says what is counted (see `DataMgr::GetDailyTaskValue`) and indexes the claim lists.
  int id = 0;
  /// Points of a daily task.
  int exp = 0;
  /// "$$" stands for `total`.
  std::string desc;
  int total = 0;
  /// Videos that finish a weekly task early.
  int videoCount = 0;
  /// Pay of a weekly task.
  int coin = 0;

  /// `desc` as the player reads it.
  std::string Description() const {
    std::string text = desc;
    for (std::size_t at = 0; (at = text.find("$$")) != std::string::npos;) text.replace(at, 2, std::to_string(total));
    return text;
  }
};

}  // namespace Quarvel
