// The daily offer to share the game. Closing it starts the level.
#pragma once

#include "core/UIExtend.h"
#include "engine/scene/Fields.h"
#include "host/DontDestroy.h"
#include "host/MyPlatformUtils.h"

namespace Quarvel {

class DailyShareDialog : public Component {
  void Bind(Fields& fields) override {
    UIExtend::Excute(fields, "Btn_Close", [this] { Btn_Close(); });
  }

  void OnFirstFrame() override { MyPlatformUtils::UMReport1("alert_daily_share_dialog"); }

  void Btn_Close() const {
    GetNode().Destroy();
    DontDestroy::Instance->ExecuteClickStartPanelBtnEvent();
  }
};

}  // namespace Quarvel
