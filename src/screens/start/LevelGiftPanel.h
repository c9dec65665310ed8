// The gift of every fourth level: coins and a minute more, for a video. Left untaken, it waits as an icon of the hub.
#pragma once

#include "engine/scene/Component.h"

namespace Quarvel {

class LevelGiftPanel : public Component {
 public:
  /// The current level has a gift that has not been taken.
  static bool IsDue();
  static void Open();

  void ToGet();
  void ToClose();

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;

 private:
  void Grant();
};

}  // namespace Quarvel
