// The skin shop: a page (TabContent) each for cars, scenes, pedestrians and trails, under the coin balance.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class NewSkinPanel : public Component {
 public:
  static inline Handle<NewSkinPanel> Instance;
  /// Friends who have followed an invitation; this host has no way to send one.
  static constexpr int sInvitedCount = 0;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace Quarvel
