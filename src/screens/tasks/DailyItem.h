// A daily task: pays points towards the day's gift boxes. One video finishes it.
#pragma once

#include "screens/tasks/TaskItem.h"

namespace Quarvel {

class DailyItem : public TaskItem {
 protected:
  void Bind(Fields& fields) override;

  std::span<const TaskSO> Catalogue() const override;
  std::span<const char* const> VideoReasons() const override;
  int Prize() const override { return m_TaskSO.exp; }
  int Progress() const override;
  bool Claimed() const override;
  void Pay() override;
  bool CountVideo() override { return true; }

 private:
  Handle<Node> m_rtExpIcon;
};

}  // namespace Quarvel
