// What follows the last step of a building: scissors and balloons; fireworks too when that finishes its area; and the
// way to the next city when it finishes the city.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class BuildItem;
class CutRibbonControl;

class RibbonCutting : public Component {
 public:
  void CutRibbon(int id);

 private:
  Routine AfterCut(Handle<CutRibbonControl> scissors, int id);
  void ShowArea(int id);
  void CelebrateArea(int id);
  Routine LineMove(std::vector<Handle<BuildItem>> items);
  void LightFireworks(Vec3 place);
  void CheckNewCity();
  void RemoveMask() const;

  /// Keeps taps away while an area is celebrated.
  Handle<Node> m_mask;
};

}  // namespace Quarvel
