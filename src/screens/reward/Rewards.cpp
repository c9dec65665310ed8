/*
 * Gathers the steps that reward screens share; they work through the global hub, save and UI layer
 * and keep no state here.
 */
#include "screens/reward/Rewards.h"

#include "core/Core.h"
#include "core/SpriteRes.h"
#include "save/MyWxPrefs.h"

namespace Quarvel::Rewards {

void Grant(int coins, std::string_view ending) {
  DataMgr::Instance->AddCoin(coins);
  // Raised after the coins are added, so that listeners read the new balance.
  DontDestroy::Instance->ExecuteCoinChangeEvent();
  ToastUtils::Tips(fmt::format("恭喜获得{}金币{}", coins, ending));
}

void ShowRoute(Image& icon) {
  const SpriteRes& marks = *SpriteRes::Instance;
  icon.sprite = DontDestroy::VideoOrShare() == DontDestroy::kByVideo ? marks.sp_IcVideo : marks.sp_IcShare;
}

void CountOffer(Image& icon) {
  ShowRoute(icon);
  // Counts the offer being shown, whether or not it is taken up.
  MyWxPrefs::DailyVideoOrShareCount.Add(1);
}

ZRParam MainVideo(const char* reason) { return {reason, DataMgr::Instance->GetLevel(), kMainMode}; }

void PlayForcedVideo(const Object& owner, const ZRParam& request, Action watched, const Action& notWatched) {
  DontDestroy::isForceVideo() = true;
  // notWatched is passed as const and not moved from, so it can still be called when the request
  // is refused.
  if (!MyPlatformUtils::PlayVideo(owner, request, std::move(watched), notWatched)) notWatched();
}

Node& BlockInput() {
  Node& mask = UIMgr::Current().LoadUIRes("HideMask", UIType::Pop);
  mask.Stretch();
  return mask;
}

}  // namespace Quarvel::Rewards
