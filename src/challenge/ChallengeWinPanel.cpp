#include "challenge/ChallengeWinPanel.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "core/Core.h"

namespace Quarvel {

void ChallengeWinPanel::Bind(Fields& fields) {
  ChallengeResults::Bind(fields);
  UIExtend::Excute(fields, "seeAdBtn", [this] { SeeAd(); });
  UIExtend::Excute(fields, "startBtn", [this] { NoSeeAd(); });
}

void ChallengeWinPanel::PayVideo(int coins) {
  if (!m_payout->Fly(m_rtBtnVideo->Position(), [this] { ReturnMain(); })) return;
  rememberNums = coins;
  ToastUtils::Tips(fmt::format("恭喜获得{}金币", coins));
}

void ChallengeWinPanel::NoSeeAd() {
  m_payout->Fly(m_rtBtnClaim->Position(), [this] { ReturnMain(); });
}

void ChallengeWinPanel::ReturnMain() const {
  DataMgr& save = *DataMgr::Instance;
  rememberNums > 0 ? save.AddCoin(rememberNums) : save.SetCoin(save.GetCoin() + baseNums);
  ChallengeLoadingPanel::LeaveForMainScene(UIType::Panel);
}

}  // namespace Quarvel
