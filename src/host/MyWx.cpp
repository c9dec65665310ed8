/*
 * Fills the ad unit ids from the environment and judges a share by the time since `shareTime`. A
 * share that counts goes to the local tasks first and then to its callback.
 */
#include "host/MyWx.h"

#include "host/OnlineSettings.h"
#include "save/SaveEvents.h"

namespace Quarvel::MyPlatformUtils {

void MyWx::InitAdId(QVPlatform platform) {
  // The editions with ad units come first in the enum, so IOS and VIVO are turned away before any
  // id changes.
  if (platform > QVPlatform::MirkoshEd) throw std::invalid_argument("====> 还未实现的平台");
  const std::string_view edition = QVPlatformExt::GetPlatformName(platform);
  sVideoAdId = OnlineSettings::Read(fmt::format("{}_VIDEO_AD", edition));
  sInterstitialAdId = OnlineSettings::Read(fmt::format("{}_INTERSTITIAL_AD", edition));
  sBannerAdId = OnlineSettings::Read(fmt::format("{}_BANNER_AD", edition));
}

void MyWx::CheckShareTime() {
  constexpr std::chrono::seconds kShortestShare{5};
  sLastShareStatus = MyTimeUtils::FromMs(MyTimeUtils::Now()) - shareTime >= kShortestShare;
  if (sLastShareStatus) {
    ShareSuccess();
  } else if (!sCurShareTag.empty()) {
    DontDestroy::Instance->After(
        0, [] { SaveEvents::Instance().toast("分享无效,请再试一次."); }, Clock::Real);
  }
}

void MyWx::ShareSuccess() {
  DataMgr::Instance->GetLocalTaskVO().AddShareCount(1);
  // Taken out before it runs, so it pays once and may set a new callback itself.
  if (const Action callback = std::exchange(shareCallback, {})) callback();
}

}  // namespace Quarvel::MyPlatformUtils
