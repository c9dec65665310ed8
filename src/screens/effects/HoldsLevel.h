// Pauses the main level for as long as its screen lives. Of several such screens, the last to close lets the level go
// on.
#pragma once

#include "engine/scene/Component.h"

namespace Quarvel {

class HoldsLevel : public Component {
 public:
  /// Some screen holds the main level now.
  static bool Holding();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  /// The lot's display is out of view meanwhile.
  bool m_hidesDisplay = false;
  /// Leaves a level alone whose clock has not started, so that its camera can finish flying in.
  bool m_onlyOncePlayed = false;
  bool m_holding = false;
};

}  // namespace Quarvel
