/*
 * Offers the day's coin grants one after another; the saved count of grants used decides the
 * amount and what the dialog shows. A grant runs from the video's success callback through the
 * payout, whose landing closes the dialog. Giving up claims the same payout, so the two ways out
 * exclude each other.
 */
#include "screens/reward/AddCoinPanel.h"

#include "core/Core.h"
#include "screens/reward/CoinPayout.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

constexpr std::array kGrants{1000, 1500};
constexpr int kGrantsADay = kGrants.size();

int GrantsUsed() { return DataMgr::Instance->GetCoinBuyTimes(); }

}  // namespace

void AddCoinPanel::Bind(Fields& fields) {
  fields("m_ImgIc", m_ImgIc);
  fields("buyMask", buyMask);
  fields("buySlider", buySlider);
  fields("onceAwardActive", onceAwardActive);
  fields("twiceAwardActive", twiceAwardActive);
  fields("payout", m_payout);
  UIExtend::Excute(fields, "Btn_Video", [this] { Btn_Video(); });
  UIExtend::Excute(fields, "Btn_GiveUp", [this] { Btn_GiveUp(); });
}

void AddCoinPanel::OnFirstFrame() {
  Rewards::CountOffer(*m_ImgIc);
  if (openAction) openAction();
  ShowGrants();
  DontDestroy::Instance->ToSeeTable();
}

void AddCoinPanel::ShowGrants() const {
  buyMask->SetActive(GrantsUsed() >= kGrantsADay);
  // The cast keeps this from being a whole-number division: one grant used out of two gives 0.5,
  // not 0.
  buySlider->SetValue(static_cast<float>(GrantsUsed()) / kGrantsADay);
  onceAwardActive->SetActive(GrantsUsed() > 0);
  twiceAwardActive->SetActive(GrantsUsed() > 1);
}

void AddCoinPanel::Btn_Video() {
  if (GrantsUsed() >= kGrantsADay) return ToastUtils::Tips("今日次数已用完，明日再来!");
  MyPlatformUtils::PlayVideo(*this, Rewards::MainVideo(MyAdType2::CoinBar), [this] { Grant(); });
}

void AddCoinPanel::Grant() {
  if (m_payout->Taken()) return;
  const auto close = [this] { Close(); };
  // Has to run before the count goes up, because the count is the index: 0 used pays 1000, 1 used
  // pays 1500, and at(2) would throw.
  m_payout->Pay(kGrants.at(GrantsUsed()), Vec3{0}, close, "!");
  if (successAction) successAction();
  DataMgr::Instance->AddCoinBuyTimes();
  ShowGrants();
}

void AddCoinPanel::Btn_GiveUp() {
  if (m_payout->Take()) Close();
}

void AddCoinPanel::Close() {
  if (closeAction) closeAction();
  GetNode().Destroy();
}

}  // namespace Quarvel
