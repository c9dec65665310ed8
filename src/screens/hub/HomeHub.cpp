/*
 * Wires the hub's buttons to the screens they open and fits their places to the device. On the
 * first frame SmallFit sets the top bar and the columns, and PlaceIconAd then hangs the ad icon
 * below a button whose place is settled; it runs again whenever the race display reports a button
 * change. Several handlers pass a quick-tap guard before they load a screen.
 */
#include "screens/hub/HomeHub.h"

#include "core/Core.h"
#include "save/TempLocalData.h"
#include "screens/App.h"
#include "screens/level/HomePanel.h"
#include "screens/race/RaceDisplay.h"
#include "screens/ranks/RankLayer.h"
#include "screens/reward/AddCoinPanel.h"
#include "screens/start/LevelGiftPanel.h"

namespace Quarvel {
namespace {

/// Canvas units below the foot of the host's exit button.
constexpr float kFirstRow = 60;
constexpr float kRowPitch = 100;
constexpr float kIconAdDrop = 108;
/// The top bar of a screen shorter than 2:1.
constexpr Vec2 kShortCounters{0, -50};
constexpr Vec2 kShortCoinItem{130, -35};
constexpr Vec2 kShortLevelItem{0, -35};
constexpr Vec2 kShortRaceBar{0, -136};

/// The rank button offers the user-info dialog this many times.
constexpr int kProfileOffers = 3;

struct Guards {
  PQDC s_SetingPQDC, s_DailyTaskPQDC, s_RankLayerPQDC, s_UserInfoPQDC, s_FuliPQDC;
};

// The member pointer picks one guard, so a quick tap on one button does not use up another's. The
// result is inverted: PreventQuickTwiceClick is true for a tap that is to be dropped.
bool Passes(PQDC Guards::*guard) { return !(PerRun<Guards>().*guard).PreventQuickTwiceClick(); }

void SetY(Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }

void OpenSettings() {
  if (Passes(&Guards::s_SetingPQDC)) App::instance->LoadSettingPanel();
}

void OpenSkins() { App::instance->LoadDialog("NewSkinPanel"); }

void OpenChallenges() {
  const int startLevel = DontDestroy::Instance->onlineConfig.chanllegeGameStartLevel;
  // The start level itself must be passed: with a start level of 5, level 5 is refused and level 6
  // gets in.
  if (DataMgr::Instance->GetLevel() <= startLevel)
    return ToastUtils::Tips(fmt::format("通过第{}关开启挑战关卡!!", startLevel));
  UIMgr::Current().Open("ChallengePanel", UIType::Panel);
}

bool ShouldOfferProfile() {
  using namespace MyPlatformUtils;
  // iOS also needs sCanPopUserDialog; Android does not.
  return !Statics().sHasAuthUserInfo && (IsWX_Android() || (IsWX_IOS() && Statics().sCanPopUserDialog)) &&
         TempLocalData::PopUserPrivacyCount.Get() < kProfileOffers;
}

}  // namespace

void HomeHub::Bind(Fields& fields) {
  fields("race", m_race);
  fields("giftRec", giftRec);
  fields("m_rtIconAd", m_rtIconAd);
  fields("Btn_Fuli", m_fuliBtn);
  fields("Btn_FreeCoin", m_rtCoinItem);
  fields("m_rtLevelItem", m_rtLevelItem);
  fields("counters", m_counters);
  fields("leftColumn", m_leftColumn);
  fields("rightColumn", m_rightColumn);
  fields("buildBtn", m_buildBtn);
  fields("m_rtGuideMask", m_rtGuideMask);
  UIExtend::Excute(fields, "stopBtn", OpenSettings);
  UIExtend::Excute(fields, "skinBtn", OpenSkins);
  UIExtend::Excute(fields, "challengeBtn", OpenChallenges);
  UIExtend::Excute(fields, "signInBtn", [] { App::instance->LoadNewYearSignPanel(true); });
  UIExtend::Excute(fields, "mapBtn", [] { UIMgr::Current().Open("AllChipPanel", UIType::Panel); });
  UIExtend::Excute(fields, "giftRec", LevelGiftPanel::Open);
  UIExtend::Excute(fields, "Btn_DailyTask", Btn_DailyTask);
  UIExtend::Excute(fields, "Btn_Fuli", Btn_Fuli);
  UIExtend::Excute(fields, "Btn_Rank", Btn_Rank);
  UIExtend::Excute(fields, "Btn_FreeCoin", Btn_FreeCoin);
}

void HomeHub::OnCreate() {
  Instance = this;
  Listen(m_race->buttonChanged, [this] { PlaceIconAd(); });
}

void HomeHub::OnFirstFrame() {
  m_rtIconAd->SetActive(DontDestroy::Instance->IsIconAdCanShow());
  // Must come before PlaceIconAd, which reads the height of a button that this may move.
  SmallFit(-MyPlatformUtils::GetExitBottomDistanceTop());
  PlaceIconAd();
}

void HomeHub::SmallFit(float y) const {
  // A 1080 by 1920 screen is short, as 1920 is less than 2160; one of 1080 by 2340 keeps the
  // places it was laid out with.
  if (ScreenSize().y < 2 * ScreenSize().x) {
    m_counters->SetAnchoredPosition(kShortCounters);
    m_rtCoinItem->SetAnchoredPosition(kShortCoinItem);
    m_rtLevelItem->SetAnchoredPosition(kShortLevelItem);
    m_race->topTimeCrossSliderPar->SetAnchoredPosition(kShortRaceBar);
  }
  for (const auto* column : {&m_leftColumn, &m_rightColumn}) {
    // With y at -80 the rows stand at -140, -240 and -340. Their x stays as laid out.
    for (int row = 0; row < std::ssize(*column); ++row) SetY(*(*column)[row], y - kFirstRow - row * kRowPitch);
  }
  // Comes last, since the build button may have moved with its column.
  m_rtGuideMask->SetAnchoredPosition(m_buildBtn->AnchoredPosition());
}

void HomeHub::PlaceIconAd() const {
  const Node& above = m_race->timeCrossBtn->ActiveSelf() ? *m_race->timeCrossBtn : *m_fuliBtn;
  // A button at -240 puts the icon at -348.
  if (m_rtIconAd) SetY(*m_rtIconAd, above.AnchoredPosition().y - kIconAdDrop);
}

void HomeHub::Btn_DailyTask() {
  if (Passes(&Guards::s_DailyTaskPQDC)) App::instance->LoadDailyTask();
}

void HomeHub::Btn_Fuli() {
  if (Passes(&Guards::s_FuliPQDC)) App::instance->LoadFuliDialog();
}

void HomeHub::Btn_Rank() {
  if (!ShouldOfferProfile()) {
    if (Passes(&Guards::s_RankLayerPQDC)) App::instance->LoadRankLayer(RankLayer::kFriendsTab);
  } else if (Passes(&Guards::s_UserInfoPQDC)) {
    // Counted when offered, whatever the player answers. Once the count reaches three, a tap opens
    // the ranks instead.
    TempLocalData::PopUserPrivacyCount.Add(1);
    App::instance->LoadUserInfoDialog(PopTime::TipsWhenClickHomePanelRank);
  }
}

void HomeHub::Btn_FreeCoin() {
  UIMgr::Current().Open<AddCoinPanel>("AddCoinPanel", UIType::Pop, [](AddCoinPanel& panel) {
    panel.SetOpenAction([] { HomePanel::Instance->Cover(); });
    panel.SetCloseAction([] { HomePanel::Instance->Uncover(); });
    // False redraws the counters without taking the level's time and step limits anew.
    panel.SetSuccessAction([] { HomePanel::Instance->FreshShowData(false); });
  });
}

}  // namespace Quarvel
