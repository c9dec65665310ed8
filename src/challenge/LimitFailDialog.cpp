/*
 * Fills in a fail dialog and keeps the action that revives the challenge. SetDes chooses the texts
 * by the kind of loss and stores the action; ReviveAndClose, which a subclass calls, runs it and
 * removes the dialog.
 */
#include "challenge/LimitFailDialog.h"

#include "challenge/CurrentChallenge.h"
#include "core/Core.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {

void LimitFailDialog::Bind(Fields& fields) {
  fields("failText", failText);
  fields("failAliveText", failAliveText);
  fields("m_ImgIc", m_ImgIc);
}

void LimitFailDialog::SetDes(FailType type, Action ac) {
  m_ac = std::move(ac);
  // For a type other than these two, the texts stay as they were.
  if (type == FailType::NoWalk) {
    failText->text = "在限定步数内完成关卡";
    failAliveText->text = fmt::format("步数+{}", CurrentChallenge().failAddWalk);
  } else if (type == FailType::NoTime) {
    failText->text = "在限定时间内完成关卡";
    failAliveText->text = fmt::format("时间+{}秒", CurrentChallenge().failAddTime);
  }
}

void LimitFailDialog::OnFirstFrame() {
  Rewards::ShowRoute(*m_ImgIc);
  SoundMgr::Instance->Vibrate(true);
  SoundMgr::Instance->PlayFail();
}

void LimitFailDialog::ReviveAndClose() const {
  if (m_ac) m_ac();
  GetNode().Destroy();
}

}  // namespace Quarvel
