// A guide of one step that sends the player from the main scene to the city.
#pragma once

#include "screens/guide/Guide.h"
#include "screens/hub/CityButton.h"

namespace Quarvel {

class ForOpenBuildGuidePanel : public Guide {
 public:
  /// Shows the next step, if there is one, with its hole at `pos`.
  void RefreshGuide(Vec2 area, Vec2 pos) {
    if (NextStep()) PointAt(pos, area, pos + kFingerOffset);
  }

 protected:
  void OnCreate() override {
    const Action openBuild = [] { CityButton::Instance->OpenBuild(); };
    guideDatas = {{1, false, "", 0, {30, 50}, {105, 105}, {58, 10}, true, openBuild}};
  }

 private:
  static constexpr Vec2 kFingerOffset{30, -57};
};

}  // namespace Quarvel
