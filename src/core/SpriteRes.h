// Pictures that many screens share. It lives on the hub. To grey a control, use the engine's `SetGrey`.
#pragma once

#include "engine/scene/Fields.h"

namespace Quarvel {

class SpriteRes : public Component {
 public:
  static inline Handle<SpriteRes> Instance;

  /// The marks of a reward that needs a video, and of one that needs a share.
  Ref<Sprite> sp_IcVideo;
  Ref<Sprite> sp_IcShare;

 protected:
  void Bind(Fields& fields) override {
    fields("sp_IcVideo", sp_IcVideo);
    fields("sp_IcShare", sp_IcShare);
  }
  void OnCreate() override { Instance = this; }
};

}  // namespace Quarvel
