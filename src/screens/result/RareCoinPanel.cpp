/*
 * Pays the win's remaining coins, either at once or in the larger amount after a video. Both
 * buttons end in Pay, which draws on the record that was handed over, then removes the panel and
 * opens the start panel over the next level.
 */
#include "screens/result/RareCoinPanel.h"

#include "core/Core.h"
#include "screens/result/WonLevel.h"
#include "screens/reward/CoinPayout.h"
#include "screens/start/StartPanel.h"

namespace Quarvel {
namespace {

constexpr int kVideoCoins = 1000;

}  // namespace

void RareCoinPanel::Bind(Fields& fields) {
  fields("singleGetBtn", singleGetBtn);
  fields("serveralGetBtn", serveralGetBtn);
  fields("payout", m_payout);
  UIExtend::Excute(fields, "singleGetBtn", [this] { SingleGetCoin(); });
  UIExtend::Excute(fields, "serveralGetBtn", [this] { ServeralGetCoin(); });
}

void RareCoinPanel::SingleGetCoin() { Pay(WonLevel::kCoins, *singleGetBtn); }

void RareCoinPanel::ServeralGetCoin() {
  // No video is started for a payout that is already taken.
  if (m_payout->Taken()) return;
  MyPlatformUtils::PlayVideo(*this, WonLevel::Video(), [this] { Pay(kVideoCoins, *serveralGetBtn); });
}

void RareCoinPanel::Pay(int coins, const Node& button) {
  // Either choice starts the count of declined offers afresh.
  DataMgr::Instance->SetNoSeeWinAdTimes(0);
  WonLevel::Pay(*m_payout, m_prize, coins, button.Position(), [this] {
    GetNode().Destroy();
    StartPanel::OpenOverNextLevel();
  });
}

}  // namespace Quarvel
