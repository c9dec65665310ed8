/*
 * Brings in the start screen over the level and, on the tap, hands over to play. Its own button
 * and the hub's event both lead to StartGame, which prepares the home panel, opens at most one
 * offer and destroys this screen. The button answers only when Appear has made it interactable and
 * canResponse is set.
 */
#include "screens/start/StartPanel.h"

#include "core/Core.h"
#include "screens/hub/CityButton.h"
#include "screens/hub/HomeHub.h"
#include "screens/level/HomePanel.h"
#include "screens/level/LevelMgr.h"
#include "screens/race/TimeCrossPanel.h"
#include "screens/start/LevelGiftPanel.h"

namespace Quarvel {
namespace {

constexpr float beginSize = 0.1f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kButtonDelay = 0.2f;
constexpr float kButtonFadeSeconds = 1.2f;
constexpr float kButtonDeafSeconds = 0.4f;
constexpr float kInterstitialDelay = 0.3f;

// Relies on the order of CrossState: states up to and including kOffered still allow the offer,
// later ones end it.
bool RaceOfferIsDue() {
  const DataMgr& data = *DataMgr::Instance;
  return data.GetHaveCrossLevel() && !data.GetThisTimeUsePop() && data.GetShouldCheck() &&
         data.GetCrossState() <= CrossState::kOffered;
}

}  // namespace

StartPanel& StartPanel::Open() {
  Node& screen = UIMgr::Current().LoadUIRes("StartPanel", UIType::Panel);
  screen.Stretch();
  return screen.Require<StartPanel>();
}

void StartPanel::OpenOverNextLevel() {
  LevelMgr::Instance->RefreshLevel();
  Open();
}

void StartPanel::Bind(Fields& fields) {
  fields("startBtn", startBtn);
  fields("overlay", m_overlay);
  fields("levelText", m_levelText);
}

void StartPanel::OnCreate() {
  UIExtend::Excute(*startBtn, *this, [this] {
    if (canResponse) StartGame();
  });
  // Stays off until Appear is nearly through, so a tap during the entrance does not start the
  // level.
  startBtn->interactable = false;
  Listen(DontDestroy::Instance->ClickStartPanelBtnEvent, [this] { StartGame(); });
  m_levelText->text = fmt::format("关卡 {}", DataMgr::Instance->GetLevel());
}

void StartPanel::OnEnable() {
  After(kInterstitialDelay, [this] {
    // Read when the delay ends, so a SetWaiting call made just after Open still counts.
    if (canResponse) DontDestroy::Instance->ToSeeTable();
  });
}

void StartPanel::SetWaiting(bool waiting) {
  canResponse = !waiting;
  // Only the alpha changes. The node stays active while it waits.
  GetNode().Require<CanvasGroup>().alpha = waiting ? 0 : 1;
}

Routine StartPanel::Appear() {
  Node& button = startBtn->GetNode();
  button.SetActive(false);
  m_overlay->SetLocalScale(beginSize);
  co_await m_overlay->ScaleTo(1, kGrowSeconds);
  co_await RealSeconds(kButtonDelay);
  button.SetActive(true);
  auto& fade = button.Require<CanvasGroup>();
  fade.alpha = 0;
  // Not awaited: the fade runs on while the button wakes. Taps count 0.4 seconds into the 1.2
  // second fade, about 0.9 seconds after the entrance began.
  fade.FadeTo(1, kButtonFadeSeconds);
  co_await RealSeconds(kButtonDeafSeconds);
  startBtn->interactable = true;
}

void StartPanel::StartGame() {
  MyPlatformUtils::Statics().sShouldShowInterstitial = false;
  UIMgr::Current().HomeIsOpenAndNoVisible(false);
  HomePanel::Instance->WaitForFirstMove();
  DataMgr::Instance->CheckAllBuildList();

  // Asked once, because the answer serves both the hub's icon and the choice below. The race offer
  // goes first, and a gift due at the same time is passed to it as a flag instead of opening a
  // second dialog here.
  const bool giftIsDue = LevelGiftPanel::IsDue();
  if (!giftIsDue) HomeHub::Instance->HideGift();
  if (RaceOfferIsDue()) {
    ZRReport::TZS_PopAlertTip();
    TimeCrossPanel::Open(giftIsDue);
  } else if (giftIsDue) {
    LevelGiftPanel::Open();
  }
  CityButton::Instance->CheckBuildGuide();
  GetNode().Destroy();
}

}  // namespace Quarvel
