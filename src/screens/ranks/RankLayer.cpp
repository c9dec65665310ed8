/*
 * Runs the ranking window: its tabs, close buttons, help, reward rules and the refresh after
 * authorization. The lists' request flags live in RankSource, and pending awards in statics kept
 * per run, so other screens can set both while no window is open. Reloading works by hiding the
 * shown page and showing it again.
 */
#include "screens/ranks/RankLayer.h"

#include "core/Core.h"
#include "save/SaveEvents.h"
#include "save/TempLocalData.h"
#include "screens/App.h"
#include "screens/effects/TabPages.h"
#include "screens/ranks/RankSource.h"

namespace Quarvel {
namespace {

constexpr float kPadScale = 0.8f;
constexpr float kPadBackgroundScale = 1.8f;

struct RankLayerStatics {
  RankLayerStatics() {
    // Registered when the statics are first used, and true as long as either award is set. The
    // lambda keeps `this`, so the object must stay where it was built.
    SaveEvents::Instance().hasRankAward = [this] { return dayAward || weekAward; };
  }

  std::optional<RankAwardVO> dayAward, weekAward;
  PQDC s_helpPqdc, s_billPqdc;
};

}  // namespace

// Marks the lists of the current day, the current week and win streaks. The medal list has its own
// flag below, and the closed periods are left alone.
void RankLayer::NeedRefresh() {
  for (const RankList list : {RankList::Today, RankList::ThisWeek, RankList::WinStreak})
    RankSource::Instance().ForceRequest(list) = true;
}

bool& RankLayer::sForceReqMedalRankData() { return RankSource::Instance().ForceRequest(RankList::Medal); }

std::optional<RankAwardVO>& RankLayer::sDayRankAwardVO() { return PerRun<RankLayerStatics>().dayAward; }

std::optional<RankAwardVO>& RankLayer::sWeekRankAwardVO() { return PerRun<RankLayerStatics>().weekAward; }

void RankLayer::Bind(Fields& fields) {
  fields("tabs", m_tabs);
  fields("m_objBtnLeftClose", m_objBtnLeftClose);
  fields("m_objBtnRightClose", m_objBtnRightClose);
  fields("m_objBtnHeadIcon", m_objBtnHeadIcon);
  fields("Btn_TestForceRefresh", m_objBtnTest);
  fields("tbg", tbg);
  UIExtend::Excute(fields, "m_objBtnLeftClose", [this] { Btn_Close(); });
  UIExtend::Excute(fields, "m_objBtnRightClose", [this] { Btn_Close(); });
  fields.Click("Btn_Help", Btn_Help);
  fields.Click("Btn_ViewAwardBill", [this] { Btn_ViewAwardBill(); });
  fields.Click("Btn_TestForceRefresh", [this] { Start(ForceRefresh()); });
}

void RankLayer::OnCreate() {
  if (!TempLocalData::HasTipRankWhenUnAuthDaily.Get()) {
    // Stored before the event, so that a listener reading the flag already finds it set.
    TempLocalData::HasTipRankWhenUnAuthDaily.Set(true);
    DontDestroy::Instance->ExecuteRankRedpointEvent();
  }
  m_objBtnHeadIcon->SetActive(!MyPlatformUtils::Statics().sHasAuthUserInfo);
  m_objBtnTest->SetActive(DontDestroy::sDebug());
  Listen(DontDestroy::Instance->OnAuthEvent, [this] { OnAuth(); });
  FitScreen();
}

void RankLayer::FitScreen() const {
  // Exactly one of the two close buttons shows, depending on the screen's shape.
  m_objBtnLeftClose->SetActive(!MyUtils::IsLiuhaiping());
  m_objBtnRightClose->SetActive(MyUtils::IsLiuhaiping());
  const float scale = MyUtils::IsPad() ? kPadScale : 1;
  // Already at the right scale, so the background keeps its own as well. On a pad the window
  // shrinks to 0.8 while the background grows by 1.8, an effective 1.44 if it lies inside the
  // window.
  if (scale == GetNode().LocalScale().x) return;
  GetNode().SetLocalScale(scale);
  tbg->SetLocalScale(MyUtils::IsPad() ? kPadBackgroundScale : 1);
}

void RankLayer::InitTab(int tabIndex) const { m_tabs->UpdateTabIndex(tabIndex); }

void RankLayer::OnAuth() {
  // The event alone does not prove consent; without it the button stays and nothing reloads.
  if (!MyPlatformUtils::Statics().sHasAuthUserInfo) return;
  m_objBtnHeadIcon->SetActive(false);
  Start(ForceRefresh());
}

// The frame in between lets the page really go inactive before it returns. It has to run on the
// layer, since the page is switched off meanwhile. No request flag is set here.
Routine RankLayer::ForceRefresh() {
  m_tabs->ShownPage().SetActive(false);
  co_await NextFrame();
  m_tabs->ShownPage().SetActive(true);
}

void RankLayer::Btn_Help() {
  if (PerRun<RankLayerStatics>().s_helpPqdc.PreventQuickTwiceClick()) return;
  SoundMgr::Instance->PlayBtnSound();
  App::instance->LoadRankHelpDialog();
}

void RankLayer::Btn_ViewAwardBill() const {
  // The rows' boxes come through here too, so they share this guard against double clicks; help
  // has its own.
  if (PerRun<RankLayerStatics>().s_billPqdc.PreventQuickTwiceClick()) return;
  SoundMgr::Instance->PlayBtnSound();
  // The weekly rules are at the bottom of the list, position 0; every other tab opens it at the
  // top, 1.
  App::instance->LoadRankAwardBill(m_tabs->TabIndex() == kWeeklyTab ? 0 : 1);
}

void RankLayer::Btn_Close() const {
  UIMgr::Current().HomeIsOpenAndNoVisible(false);
  GetNode().Destroy();
}

}  // namespace Quarvel
