// The client of the game server. It lives on the hub. This edition has no server, so what the game asks of it is
// dropped, and no callback comes.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Quarvel {

class MyHttp : public Component {
 public:
  static inline Handle<MyHttp> Instance;

  using PictureCallback = std::function<void(Ref<Sprite>)>;

  void UploadGameData(int /*extraCode*/ = 0) {}
  void PassMainGame() {}
  void GetAvatar(std::string_view /*url*/, const Object& /*owner*/, const PictureCallback&) {}
  void GetTexture2D(std::string_view /*url*/, const Object& /*owner*/, const PictureCallback&) {}

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace Quarvel
