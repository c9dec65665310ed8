// For a window that only informs: its button `Btn_Close` closes it.
#pragma once

#include "core/UIExtend.h"
#include "engine/scene/Fields.h"

namespace Quarvel {

class Dismissible : public Component {
  void Bind(Fields& fields) override {
    UIExtend::Excute(fields, "Btn_Close", [this] { GetNode().Destroy(); });
  }
};

}  // namespace Quarvel
