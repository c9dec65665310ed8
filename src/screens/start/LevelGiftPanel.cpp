/*
 * Offers the gift and pays it once its video has been watched. LevelGiftGot ties the steps
 * together: Grant stores the level whose gift was taken, and IsDue compares it with the current
 * level. Closing the dialog stores nothing, so the gift stays due and its icon is shown.
 */
#include "screens/start/LevelGiftPanel.h"

#include "core/Core.h"
#include "screens/hub/HomeHub.h"
#include "screens/level/HomePanel.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

constexpr int kLevelsBetweenGifts = 4;
constexpr int kGiftCoins = 200;
constexpr int kGiftSeconds = 60;

}  // namespace

bool LevelGiftPanel::IsDue() {
  const int level = DataMgr::Instance->GetLevel();
  // Level 8 is due until Grant stores 8; levels 9 to 11 are not multiples of four, and 12 is due
  // again.
  return level % kLevelsBetweenGifts == 0 && DataMgr::LevelGiftGot.Get() != level;
}

void LevelGiftPanel::Open() { UIMgr::Current().Open("LevelGiftPanel", UIType::Panel); }

void LevelGiftPanel::Bind(Fields& fields) {
  UIExtend::Excute(fields, "getBtn", [this] { ToGet(); });
  UIExtend::Excute(fields, "closeBtn", [this] { ToClose(); });
}

void LevelGiftPanel::OnEnable() { DontDestroy::Instance->ToSeeTable(); }

void LevelGiftPanel::ToGet() {
  MyPlatformUtils::PlayVideo(*this, Rewards::MainVideo(MyAdType2::IgnoreType), [this] { Grant(); });
}

void LevelGiftPanel::Grant() {
  // Done before the check, so that a second dialog closes even though it pays nothing.
  GetNode().Destroy();
  // Two quick taps on the hub's icon can open two dialogs for one gift.
  const int level = DataMgr::Instance->GetLevel();
  if (DataMgr::LevelGiftGot.Get() == level) return;
  DataMgr::LevelGiftGot.Set(level);
  Rewards::Grant(kGiftCoins, "!");
  HomePanel::Instance->AddTime(kGiftSeconds);
  HomeHub::Instance->HideGift();
}

void LevelGiftPanel::ToClose() {
  HomeHub::Instance->ShowGift();
  GetNode().Destroy();
}

}  // namespace Quarvel
