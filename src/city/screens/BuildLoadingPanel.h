// Covers the city scene until its city stands, then makes way for the display.
#pragma once

#include "city/BuildMgr.h"
#include "core/UIMgr.h"

namespace Quarvel {

class BuildLoadingPanel : public Component {
 protected:
  void OnFirstFrame() override { Start(WaitAndEnd()); }

 private:
  static constexpr float baseTime = 0.5f;
  static constexpr float kPollSeconds = 0.1f;

  Routine WaitAndEnd() {
    Time::SetScale(1);
    co_await Seconds(baseTime);
    while (!BuildMgr::Current().GetPanelFinish()) co_await Seconds(kPollSeconds);
    UIMgr::Current().Open("BuildMainPanel", UIType::Main, *this, [this](Node&) { GetNode().Destroy(); });
  }
};

}  // namespace Quarvel
