/*
 * Shows the reward of a won challenge and pays it once. OnCreate takes the base amount from the
 * current challenge for the texts and the wheel. The player is then paid through SeeAd or through
 * a subclass's button; both end in Pay, which hands over the win's record and has the subclass's
 * Leave called after the coins have flown.
 */
#include "challenge/ChallengeResults.h"

#include "challenge/CurrentChallenge.h"
#include "challenge/Medals.h"
#include "core/Core.h"
#include "host/MyHttp.h"
#include "screens/ranks/RankLayer.h"
#include "screens/reward/MultiplierWheel.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {

void ChallengeResults::Bind(Fields& fields) {
  fields("payout", m_payout);
  fields("wheel", m_wheel);
  fields("m_rtBtnClaim", m_rtBtnClaim);
  fields("m_rtBtnVideo", m_rtBtnVideo);
  fields("m_ImgIc", m_ImgIc);
  fields("tips", tips);
  fields("m_lbChallenge", m_lbChallenge);
  fields("m_lbBaseCoinAward", m_lbBaseCoinAward);
  fields("activeMedals", activeMedals);
}

void ChallengeResults::OnCreate() {
  baseNums = CurrentChallenge().getCoin;
  m_lbChallenge->text = fmt::format("挑战 {} 奖励", CurrentChallengeId());
  m_lbBaseCoinAward->text = fmt::format("+{}", baseNums);
  m_wheel->SetBase(baseNums);
}

void ChallengeResults::OnFirstFrame() {
  Rewards::ShowRoute(*m_ImgIc);
  SoundMgr::Instance->PlayWin();
  MyHttp::Instance->UploadGameData(0);
  RankLayer::sForceReqMedalRankData() = true;
}

void ChallengeResults::ShowMedals(int medals, std::string_view captionEnding) const {
  // With 2 medals, entries 0 and 1 are lit and entry 2 is not.
  for (int i = 0; i < std::ssize(activeMedals); ++i) activeMedals[i]->SetActive(medals > i);
  tips->text = fmt::format("{}{}", medals == kMostMedals ? "完美过关" : "挑战成功", captionEnding);
}

void ChallengeResults::SeeAd() {
  if (m_payout->Taken()) return;
  m_wheel->Stop();
  MyPlatformUtils::PlayVideo(*this, ChallengeVideo(MyAdType2::CoinInWin), [this] {
    const int coins = m_wheel->Amount();
    // False when the screen was paid while the video was pending; the message is then left out.
    if (Pay(*m_rtBtnVideo, coins)) ToastUtils::Tips(fmt::format("恭喜获得{}金币", coins));
  });
}

bool ChallengeResults::Pay(const Node& button, int coins) {
  if (m_payout->Taken()) return false;
  m_prize.Pay(coins);
  // The record is moved away here, so the coins must be added to it first.
  return m_payout->Fly(
      button.Position(), [this] { Leave(); }, std::move(m_prize));
}

}  // namespace Quarvel
