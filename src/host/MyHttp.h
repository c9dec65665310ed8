// The client of the online services. It lives on the hub. This edition has no game server, so what the game asks of
// one is dropped, and no callback comes.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "host/GameServer.h"

namespace Quarvel {

namespace Http {
struct Request;
}

class MyHttp : public Component {
 public:
  static inline Handle<MyHttp> Instance;

  /// Whether it succeeded, and the answer's text; empty for a failure.
  using Callback = std::function<void(bool, const std::string&)>;
  using LoginCallback = std::function<void(bool)>;
  using PictureCallback = std::function<void(Ref<Sprite>)>;

  Endpoints endpoints;

  // Each calls back once, in a later frame, unless `owner` is gone by then. Nothing is tried twice.

  void Get(std::string url, const Object& owner, Callback callback) const;
  /// As a form-encoded text.
  void Post(std::string url, std::string_view jsonData, const Object& owner, Callback callback) const;
  /// As JSON. Unlike the other two, it does not log a failure.
  void PostAJ(std::string url, std::string jsonData, const Object& owner, Callback callback) const;

  /// Succeeds at once with the identity stored on this device; without one, goes on to `MyPlatformUtils::Login`.
  void GameLogin(const LoginCallback& callback) const;
  /// Throws unless the hub's test code is well formed.
  void EditorLogin(const LoginCallback& callback) const;

  void UploadGameData(int /*extraCode*/ = 0) {}
  void PassMainGame() {}
  void LoginWithCodeOrOpenId(std::string_view /*codeOrOpenid*/, const LoginCallback&) const {}
  void GetAvatar(std::string_view /*url*/, const Object& /*owner*/, const PictureCallback&) {}
  void GetTexture2D(std::string_view /*url*/, const Object& /*owner*/, const PictureCallback&) {}

 protected:
  void OnCreate() override;

 private:
  enum class Failures { Logged, Silent };

  void Send(Http::Request request, Failures failures, const Object& owner, Callback callback) const;
};

}  // namespace Quarvel
