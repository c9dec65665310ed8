#include "screens/items/ItemRemovePop.h"

#include "core/Core.h"
#include "play/Lot.h"
#include "play/LotDisplay.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

/// By HomeFunctionType.
constexpr std::array kReasons{MyAdType2::PropRemoveCar, MyAdType2::PropAddStep, MyAdType2::PropAddTime};

}  // namespace

void ItemRemovePop::Bind(Fields& fields) {
  fields("homeFunctionType", homeFunctionType, {"RemoveCar", "AddWalk", "AddTime"});
  fields("addDes", addDes);
  fields("m_ImgIc", m_ImgIc);
  UIExtend::Excute(fields, "getBtn", [this] { InvokeFunction(); });
  UIExtend::Excute(fields, "refuseBtn", [this] { Close(); });
}

void ItemRemovePop::OnCreate() {
  Lot& lot = *Lot::Current();
  if (!lot.InPlay()) {
    // Decided while the dialog was on its way. The opener hid the display: a won lot shows it until its results, and
    // a lost one until its revive.
    if (lot.IsWon()) LotDisplay::Current()->ShowSelf(true);
    return GetNode().Destroy();
  }
  Listen(lot.won, [this] { Resume(); });
  LotDisplay::Current()->Cover();
}

void ItemRemovePop::OnFirstFrame() {
  Rewards::CountOffer(*m_ImgIc);
  const LotDisplay& display = *LotDisplay::Current();
  if (homeFunctionType == HomeFunctionType::AddWalk) addDes->text = fmt::format("增加步数+{}", display.ItemSteps());
  if (homeFunctionType == HomeFunctionType::AddTime) addDes->text = fmt::format("增加时间+{}", display.ItemSeconds());
  DontDestroy::Instance->ToSeeTable();
}

ZRParam ItemRemovePop::Video() const {
  const char* reason = kReasons[static_cast<int>(homeFunctionType)];
  if (SceneRoot::Is(SceneId::Main)) return Rewards::MainVideo(reason);
  return {reason, DontDestroy::Instance->challengeLevelAndType, kChallengeMode};
}

// A video that is closed early leaves the dialog as it was, to be tried again or declined.
void ItemRemovePop::InvokeFunction() {
  MyPlatformUtils::PlayVideo(*this, Video(), [this] { Grant(); });
}

void ItemRemovePop::Close() {
  if (DataMgr::Instance->GetLevel() < Rewards::kForcedVideoLevel || std::exchange(haveForcedVideo, true))
    return Resume();
  Rewards::PlayForcedVideo(
      *this, Video(), [this] { Grant(); }, [this] { Resume(); });
}

void ItemRemovePop::Grant() {
  // Closes first: the car that it removes may be the last, and the win that follows holds the lot.
  Resume();
  LotDisplay& display = *LotDisplay::Current();
  switch (homeFunctionType) {
    case HomeFunctionType::RemoveCar:
      Lot::Current()->RemoveCar(true);
      break;
    case HomeFunctionType::AddWalk:
      display.AddWalk(display.ItemSteps());
      break;
    case HomeFunctionType::AddTime:
      display.AddTime(display.ItemSeconds());
      break;
  }
}

void ItemRemovePop::Resume() const {
  LotDisplay::Current()->Uncover();
  GetNode().Destroy();
}

}  // namespace Quarvel
