/*
 * Words the loss, then waits for the player to revive or give up. SetDes supplies the texts and
 * the action that continues the attempt; Alive runs that action after a video, and Next ends the
 * attempt. Both look at m_givenUp, so giving up is final.
 */
#include "screens/result/FailPanel.h"

#include "core/Core.h"
#include "play/LotDisplay.h"
#include "screens/reward/Face.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

struct Wording {
  const char* reason;
  const char* offer;
};

/// By FailType.
constexpr std::array<Wording, 3> kWordings{{{"别撞行人", "复活"}, {"时间耗尽", "加时"}, {"步数耗尽", "步数+3"}}};

}  // namespace

void FailPanel::Bind(Fields& fields) {
  fields("failText", failText);
  fields("failAliveText", failAliveText);
  fields("expressParTra", expressParTra);
  fields("m_ImgIc", m_ImgIc);
  fields("winTipsObj", winTipsObj);
  fields("winNums", winNums);
  fields("hint", m_hint);
  UIExtend::Excute(fields, "aliveBtn", [this] { Alive(); });
  UIExtend::Excute(fields, "nextBtn", [this] { Next(); });
}

void FailPanel::SetDes(FailType type, Action ac, Handle<Node> target) {
  m_ac = std::move(ac);
  m_target = std::move(target);
  // The enum value is the index, so a new FailType needs its entry at the same position; at()
  // throws without one.
  const Wording& wording = kWordings.at(static_cast<int>(type));
  failText->text = wording.reason;
  failAliveText->text = wording.offer;
}

void FailPanel::OnFirstFrame() {
  Rewards::ShowRoute(*m_ImgIc);
  Face::ShowSad(*expressParTra);
  // Revive takes the cover off again.
  LotDisplay::Current()->Cover();
  SoundMgr::Instance->Vibrate(true);
  SoundMgr::Instance->PlayFail();

  // Only a streak that giving up would break is worth a warning; without one, a word of comfort.
  const int streak = DataMgr::Instance->GetWinningStreak();
  const bool atStake = SceneRoot::Is(SceneId::Main) && streak > 0;
  winTipsObj->SetActive(atStake);
  m_hint->SetActive(!atStake);
  winNums->text = std::to_string(streak);
  DontDestroy::Instance->ToSeeTable();
}

void FailPanel::Alive() {
  // This matters in a challenge, where the dialog is still there after giving up.
  if (!m_givenUp) MyPlatformUtils::PlayVideo(*this, Rewards::MainVideo(MyAdType2::Revive), [this] { Revive(); });
}

void FailPanel::Revive() {
  // The player may have given up while the video was on its way.
  if (m_givenUp) return;
  if (m_ac) m_ac();
  LotDisplay::Current()->Uncover();
  Close();
}

void FailPanel::Next() {
  // Testing and setting in one step keeps a second tap from giving up twice.
  if (std::exchange(m_givenUp, true)) return;
  Lot::Current()->GiveUp();
  LotDisplay::Current()->GiveUp();
  // In a challenge the dialog stays until the scene goes.
  if (!SceneRoot::Is(SceneId::Main)) return;
  if (m_target) m_target->SetActive(false);
  Close();
}

}  // namespace Quarvel
