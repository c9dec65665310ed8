/*
 * Runs the main display of the city scene. The first frame restores normal time, opens the guide
 * if it is not yet done, fits the top row and fills in the title; ResetTitle can be called again
 * when another city is shown. Other panels reach the display through Instance, which OnCreate
 * sets.
 */
#include "city/screens/BuildMainPanel.h"

#include "city/BuildApp.h"
#include "city/BuildItem.h"
#include "city/RibbonCutting.h"
#include "city/life/CityLife.h"
#include "core/Core.h"
#include "screens/reward/AddCoinPanel.h"

namespace Quarvel {
namespace {

constexpr float kTopMargin = 60;
constexpr Vec3 kOutOfSight{10000};

struct ChangeCityTaps {
  PQDC s_pqdc;
};

}  // namespace

void BuildMainPanel::Bind(Fields& fields) {
  UIExtend::Excute(fields, "returnBtn", ReturnQuarvel);
  UIExtend::Excute(fields, "changeBtn", OpenSelect);
  UIExtend::Excute(fields, "coinBtn", [this] { OpenFreeCoin(); });
  fields("buildDes", buildDes);
  fields("returnFinger", m_returnFinger);
  fields("fitted", m_fitted);
}

void BuildMainPanel::OnCreate() {
  Instance = this;
  DontDestroy::Instance->ToSeeTable();
}

void BuildMainPanel::OnFirstFrame() {
  Time::SetScale(1);
  if (!DataMgr::Instance->GetBuildGuide()) UIMgr::Current().Open("GuidePanel", UIType::Pop);
  // With a host distance of 40 the height is -60 - 40 = -100.
  PosFit(-kTopMargin - MyPlatformUtils::GetExitBottomDistanceTop());
  ResetTitle();
}

void BuildMainPanel::ResetTitle() {
  auto& life = GetNode().Require<CityLife>();
  life.InitCloudData();
  life.SetCarTimeAndInit();
  buildDes->text = DataMgr::Instance->GetBuildPlaceName();
}

void BuildMainPanel::PosFit(float y) const {
  for (const Handle<Node>& node : m_fitted) node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}

// Moves the panel away instead of deactivating it, so the components on its node stay active.
void BuildMainPanel::HideSelf(bool hide) const { GetNode().SetLocalPosition(hide ? kOutOfSight : Vec3{0}); }

void BuildMainPanel::CutRibbon(int id) const { GetNode().Require<RibbonCutting>().CutRibbon(id); }

void BuildMainPanel::OpenSelect() {
  if (!PerRun<ChangeCityTaps>().s_pqdc.PreventQuickTwiceClick()) BuildApp::instance->LoadBuildSelectPanel();
}

void BuildMainPanel::OpenFreeCoin() {
  BuildItem::DropWaitingTap();
  UIMgr::Current().Open<AddCoinPanel>("AddCoinPanel", UIType::Pop, *this, [this](AddCoinPanel& dialog) {
    // These two actions undo each other, so a change to one needs its counterpart in the other.
    dialog.SetOpenAction([this] {
      BuildApp::DisableCameraControl();
      HideSelf(true);
    });
    dialog.SetCloseAction([this] {
      HideSelf(false);
      BuildApp::EnableCameraControl();
    });
  });
}

void BuildMainPanel::ReturnQuarvel() {
  SceneMgr::Instance->ToMainScene([] {
    // Resources are released first, so that the collection after it can take in what they held.
    ManualCache::Instance->ReleaseBuildSceneRes();
    MyPlatformUtils::TriggerGC();
  });
}

}  // namespace Quarvel
