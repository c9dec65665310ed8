// The bar on the result screens that leads to the next skin that a level unlocks.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Slider;
class Text;

class LevelSkinProgress : public Component {
 public:
  /// Puts the picture of the skin that `level` unlocks under `holder`.
  static void ShowSkin(int level, Node& holder, float scale = 1);

  /// Shows the way from `level` to `target` (see `App::GetTarget`). True when a skin has just been reached.
  bool Show(int level, int target) const;

 protected:
  void Bind(Fields& fields) override;

 private:
  Handle<Node> skinPar;
  Handle<Node> skinLockOverPar;
  Handle<Slider> activeSkinSlider;
  Handle<Text> keyText;
  Handle<Node> levelSkinParTra;
  Handle<Node> lockTra;
};

}  // namespace Quarvel
