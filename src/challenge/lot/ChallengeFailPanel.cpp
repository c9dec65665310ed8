#include "challenge/lot/ChallengeFailPanel.h"

#include "challenge/CurrentChallenge.h"
#include "challenge/lot/ChallengeMainPanel.h"
#include "core/Core.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {

void ChallengeFailPanel::Bind(Fields& fields) {
  fields("failText", failText);
  fields("failAliveText", failAliveText);
  fields("m_ImgIc", m_ImgIc);
  UIExtend::Excute(fields, "seeAdBtn", [this] {
    MyPlatformUtils::PlayVideo(*this, ChallengeVideo(MyAdType2::Revive), [this] { Revive(); });
  });
  UIExtend::Excute(fields, "closeBtn", [] { ChallengeMainPanel::Instance->GiveUp(); });
}

void ChallengeFailPanel::SetDes(FailType type, Action ac) {
  m_ac = std::move(ac);
  if (type == FailType::NoWalk) {
    failText->text = "在限定步数内完成关卡";
    failAliveText->text = fmt::format("步数+{}", CurrentChallenge().failAddWalk);
  } else if (type == FailType::NoTime) {
    failText->text = "在限定时间内完成关卡";
    failAliveText->text = fmt::format("时间+{}秒", CurrentChallenge().failAddTime);
  }
}

void ChallengeFailPanel::OnFirstFrame() {
  Rewards::ShowRoute(*m_ImgIc);
  ChallengeMainPanel::Instance->Cover();
  SoundMgr::Instance->Vibrate(true);
  SoundMgr::Instance->PlayFail();
}

void ChallengeFailPanel::Revive() const {
  Time::SetScale(1);
  if (m_ac) m_ac();
  ChallengeMainPanel::Instance->Uncover();
  GetNode().Destroy();
}

}  // namespace Quarvel
