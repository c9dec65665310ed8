#include "challenge/ChallengeWinPanel.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "core/Core.h"

namespace Quarvel {

void ChallengeWinPanel::Bind(Fields& fields) {
  ChallengeResults::Bind(fields);
  UIExtend::Excute(fields, "seeAdBtn", [this] { SeeAd(); });
  UIExtend::Excute(fields, "startBtn", [this] { NoSeeAd(); });
}

// The prize is in the save since the win: the base button only shows it arriving, and a video adds the rest at once.
void ChallengeWinPanel::PayVideo(int coins) {
  if (!m_payout->Fly(m_rtBtnVideo->Position(), [] { ReturnMain(); })) return;
  SceneRoot::Current()->Prize().Pay(coins);
  ToastUtils::Tips(fmt::format("恭喜获得{}金币", coins));
}

void ChallengeWinPanel::NoSeeAd() {
  if (m_payout->Fly(m_rtBtnClaim->Position(), [] { ReturnMain(); })) SceneRoot::Current()->Prize().Pay(baseNums);
}

void ChallengeWinPanel::ReturnMain() { ChallengeLoadingPanel::LeaveForMainScene(UIType::Panel); }

}  // namespace Quarvel
