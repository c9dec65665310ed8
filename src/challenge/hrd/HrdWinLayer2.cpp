#include "challenge/hrd/HrdWinLayer2.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "challenge/CurrentChallenge.h"
#include "core/Core.h"

namespace Quarvel::Hrd {
namespace {

void Leave() { ChallengeLoadingPanel::LeaveForMainScene(UIType::Pop); }

}  // namespace

void HrdWinLayer2::Bind(Fields& fields) {
  ChallengeResults::Bind(fields);
  fields.Click("Btn_Video", [this] { SeeAd(); });
  UIExtend::Excute(fields, "Btn_Claim", [this] { Btn_Claim(); });
}

void HrdWinLayer2::OnFirstFrame() {
  ChallengeResults::OnFirstFrame();
  ZRReport::PassLevel(CurrentChallengeId(), kChallengeMode);
  ShowMedals(m_stars, "");
}

void HrdWinLayer2::PayVideo(int coins) { m_payout->Pay(coins, m_rtBtnVideo->Position(), Leave); }

void HrdWinLayer2::Btn_Claim() {
  if (!m_payout->Fly(m_rtBtnClaim->Position(), Leave)) return;
  ToastUtils::Tips(fmt::format("恭喜获得 {} 金币", baseNums));
  DataMgr::Instance->AddCoin(baseNums);
  DontDestroy::Instance->ExecuteCoinChangeEvent();
}

}  // namespace Quarvel::Hrd
