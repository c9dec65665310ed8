/*
 * Pays for a won grid puzzle through ChallengeResults. The claim button asks Pay for `baseNums`
 * coins and names the sum in a toast only if Pay returns true, while PlayCoinAnim hands Leave to
 * the payout to call back.
 */
#include "challenge/hrd/HrdWinLayer2.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "challenge/CurrentChallenge.h"
#include "core/Core.h"

namespace Quarvel::Hrd {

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

bool HrdWinLayer2::PlayCoinAnim(Vec3 pos) {
  return m_payout->Fly(pos, [this] { Leave(); });
}

void HrdWinLayer2::Leave() { ChallengeLoadingPanel::LeaveForMainScene(UIType::Pop); }

void HrdWinLayer2::Btn_Claim() {
  if (Pay(*m_rtBtnClaim, baseNums)) ToastUtils::Tips(fmt::format("恭喜获得 {} 金币", baseNums));
}

}  // namespace Quarvel::Hrd
