// A weekly task: pays coins. Its own number of videos finishes it.
#pragma once

#include "screens/tasks/TaskItem.h"

namespace Quarvel {

class WeeklyItem : public TaskItem {
 protected:
  void Bind(Fields& fields) override;

  std::span<const TaskSO> Catalogue() const override;
  std::span<const char* const> VideoReasons() const override;
  int Prize() const override { return m_TaskSO.coin; }
  int Progress() const override;
  bool Claimed() const override;
  void Pay() override;
  bool CountVideo() override;
  void Draw() const override;

 private:
  Handle<Text> m_lbVideo;
};

}  // namespace Quarvel
