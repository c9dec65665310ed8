// The level jumps and the scenery cycle on the main display. They show only in debug mode and to listed users.
#pragma once

#include "engine/scene/Component.h"

namespace Quarvel {

class HubDebugButtons : public Component {
 public:
  void Btn_TestCheckScene();

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  std::size_t nowCityIndex = 0;
};

}  // namespace Quarvel
