/*
 * Adds two buttons to the shared results: one pays what the wheel gives after a video, the other
 * pays the base amount at once.
 */
#include "challenge/ChallengeWinPanel.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "core/Core.h"

namespace Quarvel {

void ChallengeWinPanel::Bind(Fields& fields) {
  ChallengeResults::Bind(fields);
  UIExtend::Excute(fields, "seeAdBtn", [this] { SeeAd(); });
  UIExtend::Excute(fields, "startBtn", [this] { Pay(*m_rtBtnClaim, baseNums); });
}

void ChallengeWinPanel::Leave() { ChallengeLoadingPanel::LeaveForMainScene(UIType::Panel); }

}  // namespace Quarvel
