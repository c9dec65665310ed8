/*
 * Draws a coin amount on the first frame and pays it plain, or tripled after a video. Either way
 * Pay grants the coins, raises the events that hide and refresh the coin, and closes the dialog. A
 * win of the current lot closes it without paying.
 */
#include "screens/items/HumanCoinPanel.h"

#include "core/Core.h"
#include "play/Lot.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

constexpr int kFewestCoins = 5;
constexpr int kMostCoins = 15;
constexpr int kVideoFactor = 3;

}  // namespace

void HumanCoinPanel::Bind(Fields& fields) {
  fields("coinNumsTxt", coinNumsTxt);
  UIExtend::Excute(fields, "videoBtn", [this] { VideoGet(); });
  UIExtend::Excute(fields, "normalGetBtn", [this] { NormalGet(); });
}

void HumanCoinPanel::OnCreate() {
  const Handle<Lot> lot = Lot::Current();
  if (!lot) return;
  // Decided while the dialog was on its way.
  if (!lot->InPlay()) return GetNode().Destroy();
  Listen(lot->won, [this] { GetNode().Destroy(); });
}

void HumanCoinPanel::OnFirstFrame() {
  // Drawn once, so both buttons pay from the number shown: 7 gives 7, or 21 after a video.
  finalCoinNums = Rng().Int(kFewestCoins, kMostCoins);
  coinNumsTxt->text = fmt::format("x{}", finalCoinNums);
  DontDestroy::Instance->ToSeeTable();
}

void HumanCoinPanel::VideoGet() {
  MyPlatformUtils::PlayVideo(*this, Rewards::MainVideo(MyAdType2::IgnoreType),
                             [this] { Pay(finalCoinNums * kVideoFactor); });
}

void HumanCoinPanel::Pay(int coins) {
  Rewards::Grant(coins, "!");
  EventMgr::Instance().Excute(EventType::HideHumanCoin);
  EventMgr::Instance().Excute(EventType::RefreshHumanCoin);
  GetNode().Destroy();
}

}  // namespace Quarvel
