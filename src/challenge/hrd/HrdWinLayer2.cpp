#include "challenge/hrd/HrdWinLayer2.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "challenge/CurrentChallenge.h"
#include "core/Core.h"
#include "screens/reward/Rewards.h"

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

bool HrdWinLayer2::PlayCoinAnim(Vec3 pos) { return m_payout->Fly(pos, Leave); }

void HrdWinLayer2::PayVideo(int coins) {
  if (!PlayCoinAnim(m_rtBtnVideo->Position())) return;
  SceneRoot::Current()->Prize().Pay(coins);
  ToastUtils::Tips(fmt::format("恭喜获得{}金币", coins));
}

void HrdWinLayer2::Btn_Claim() {
  if (!PlayCoinAnim(m_rtBtnClaim->Position())) return;
  ToastUtils::Tips(fmt::format("恭喜获得 {} 金币", baseNums));
  SceneRoot::Current()->Prize().Pay(baseNums);
}

}  // namespace Quarvel::Hrd
