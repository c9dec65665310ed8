/*
 * Ends either by the close button or by the authorization event, and both go through Leave, which
 * opens the rankings on the friends tab if the rank button led here.
 */
#include "screens/ranks/UserInfoDialog.h"

#include "core/Core.h"
#include "screens/level/HomePanel.h"
#include "screens/ranks/RankLayer.h"

namespace Quarvel {

void UserInfoDialog::Bind(Fields& fields) {
  UIExtend::Excute(fields, "Btn_Close", [this] { Btn_Close(); });
}

void UserInfoDialog::OnCreate() {
  Listen(DontDestroy::Instance->OnAuthEvent, [this] { Leave(); });
}

void UserInfoDialog::OnDisable() { MyPlatformUtils::HideUserInfoButton(); }

void UserInfoDialog::SetPopTime(PopTime popTime) {
  m_popTime = popTime;
  if (popTime == PopTime::TipsWhenClickHomePanelRank) HomePanel::Instance->StopGame();
}

void UserInfoDialog::Btn_Close() const {
  // Whoever opens the dialog must call SetPopTime, or the close button throws.
  if (m_popTime == PopTime::Unknow) throw std::logic_error("====>m_popTime is Unknow!");
  Leave();
}

void UserInfoDialog::Leave() const {
  GetNode().Destroy();
  if (m_popTime == PopTime::TipsWhenClickHomePanelRank) App::instance->LoadRankLayer(RankLayer::kFriendsTab);
}

}  // namespace Quarvel
