// The task window: a daily and a weekly page, and the time that is left of the task week.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Quarvel {

class Text;

class TaskLayer : public Component {
 public:
  /// "剩余时间 2天05小时": the two largest units.
  static std::string RestTimeText(std::int64_t seconds);

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  Routine CountDown(std::int64_t seconds);
  void Btn_Close();

  Handle<Text> m_lbWeeklyRestTime;
};

}  // namespace Quarvel
