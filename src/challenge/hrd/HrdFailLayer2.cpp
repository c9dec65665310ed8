/*
 * Offers a way on after a loss. On the first frame it asks the level whether steps or time decide,
 * and sets the texts and the video's reason to match. The video revives the game and closes the
 * dialog; the close button leaves for the main scene.
 */
#include "challenge/hrd/HrdFailLayer2.h"

#include "challenge/CurrentChallenge.h"
#include "challenge/hrd/HrdGame.h"
#include "challenge/hrd/HrdLevel.h"
#include "core/Core.h"

namespace Quarvel::Hrd {

void HrdFailLayer2::Bind(Fields& fields) {
  LimitFailDialog::Bind(fields);
  fields.Click("Btn_Video", [this] { Btn_Video(); });
  UIExtend::Excute(fields, "Btn_Close", [] { HrdGame::Instance->ShowLoading(); });
}

void HrdFailLayer2::OnFirstFrame() {
  LimitFailDialog::OnFirstFrame();
  const bool bySteps = HrdGame::Instance->Level().IsPassLevelByStep();
  adType = bySteps ? MyAdType2::PropAddStep : MyAdType2::PropAddTime;
  SetDes(bySteps ? FailType::NoWalk : FailType::NoTime, [] { HrdGame::Instance->Revive(); });
}

void HrdFailLayer2::Btn_Video() {
  MyPlatformUtils::PlayVideo(*this, ChallengeVideo(adType), [this] { ReviveAndClose(); });
}

}  // namespace Quarvel::Hrd
