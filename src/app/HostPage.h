// A page of text that the desktop host shows over the game, until its button is pressed.
#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace Quarvel {

class HostPage : public Component {
 protected:
  void Bind(Fields& fields) override {
    fields.Click("Btn_ClosePage", [this] { GetNode().Destroy(); });
  }
};

}  // namespace Quarvel
