/*
 * Covers the challenge display when the dialog opens, then either runs the stored revive after a
 * video and uncovers it, or gives the lot up.
 */
#include "challenge/lot/ChallengeFailPanel.h"

#include "challenge/CurrentChallenge.h"
#include "challenge/lot/ChallengeMainPanel.h"
#include "core/Core.h"

namespace Quarvel {

void ChallengeFailPanel::Bind(Fields& fields) {
  LimitFailDialog::Bind(fields);
  UIExtend::Excute(fields, "seeAdBtn", [this] {
    MyPlatformUtils::PlayVideo(*this, ChallengeVideo(MyAdType2::Revive), [this] { Revive(); });
  });
  UIExtend::Excute(fields, "closeBtn", [] { ChallengeMainPanel::Instance->GiveUp(); });
}

void ChallengeFailPanel::OnFirstFrame() {
  LimitFailDialog::OnFirstFrame();
  ChallengeMainPanel::Instance->Cover();
}

void ChallengeFailPanel::Revive() const {
  // OpenLoss sets the scale to 0 for a loss on time; other losses leave it alone.
  Time::SetScale(1);
  ReviveAndClose();
  ChallengeMainPanel::Instance->Uncover();
}

}  // namespace Quarvel
