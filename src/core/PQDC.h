// Guards a group of buttons against a repeated tap. To outlast the screen, keep it in `PerRun<>` state.
#pragma once

#include "engine/base/Time.h"

namespace Quarvel {

class PQDC {
 public:
  static constexpr float kButtonSeconds = 0.8f;

  static PQDC Default() { return {}; }

  /// True tells the caller to ignore the tap: the last one let through is less than its `time` of real seconds old.
  bool PreventQuickTwiceClick(float time = kButtonSeconds) {
    if (Time::Now(Clock::Real) < m_closedUntil) return true;
    m_closedUntil = Time::Now(Clock::Real) + time;
    return false;
  }

 private:
  double m_closedUntil = 0;
};

}  // namespace Quarvel
