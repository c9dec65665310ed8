// Shows the skin that the level just won has unlocked, ahead of the win screen.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class SkinGetPop : public Component {
 public:
  /// Selects the skin that is shown, then closes.
  void Use();
  void Close();

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  Handle<Node> skinGetParTra;
  /// The level that unlocks the skin.
  int target = 0;
};

}  // namespace Quarvel
