// The mini-game host's variant of the platform facade: its ad units, and shares, which it cannot confirm and so judges
// by how long the player was away.
#pragma once

#include "engine/base/PerRun.h"
#include "host/DontDestroy.h"
#include "host/ZRParam.h"
#include "save/MyTimeUtils.h"

namespace Quarvel::MyPlatformUtils {

struct MyWx {
  static MyWx& Instance() { return PerRun<MyWx>(); }

  Action shareCallback;
  /// When the player left to share.
  MyTimeUtils::DateTime shareTime;
  bool sLastShareStatus = true;
  std::string sCurShareTag;
  std::string sBannerAdId;
  std::string sInterstitialAdId;
  std::string sVideoAdId;

  static constexpr bool IsAndroid() { return true; }
  static constexpr bool IsIOS() { return false; }
  static constexpr bool IsPC() { return false; }
  static constexpr bool IsDevTools() { return false; }
  static constexpr float GetTop() { return 0; }
  static void PlayVideo(const ZRParam&, const Action& successCallback, const Action& /*failCallback*/ = {}) {
    if (successCallback) successCallback();
  }

  /// Throws for an edition without ad units.
  void InitAdId(QVPlatform platform = DontDestroy::sPlatform);
  /// On the player's return: five seconds away count as a share.
  void CheckShareTime();
  void ShareSuccess();
};

}  // namespace Quarvel::MyPlatformUtils
