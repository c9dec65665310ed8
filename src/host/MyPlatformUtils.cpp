/*
 * Hands video requests to the hub and logins to `MyHttp`, and works out the height that the exit
 * button takes.
 */
#include "host/MyPlatformUtils.h"

#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "host/DontDestroy.h"
#include "host/MyHttp.h"

namespace Quarvel::MyPlatformUtils {

bool PlayVideo(const Object& owner, const ZRParam&, Action successCallback, Action failCallback) {
  DontDestroy& hub = *DontDestroy::Instance;
  // Reading the flag also disarms it, so one arming forces one request, whatever the hub answers.
  if (std::exchange(DontDestroy::isForceVideo(), false)) {
    Log::Info("看强拉视频");
    return hub.ForceToSeeVideo(owner, std::move(successCallback), std::move(failCallback));
  }
  Log::Info("看普通视频");
  return hub.ToSeeVideo(owner, std::move(successCallback));
}

void Login(const std::function<void(bool)>& callback) { MyHttp::Instance->EditorLogin(callback); }

float GetExitBottomDistanceTop() {
  constexpr float kShareOfHeight = 0.0925f;
  // On a canvas 2000 units high this gives 185.
  return Canvas::FromScreen(ScreenSize()).y * kShareOfHeight;
}

}  // namespace Quarvel::MyPlatformUtils
