#include "city/BuildApp.h"

#include "city/BuildItem.h"
#include "city/MyController.h"
#include "core/Core.h"

namespace Quarvel {

void BuildApp::OnCreate() {
  SceneRoot::OnCreate();
  instance = this;
  // Whatever changed the balance, a payment or free coins, every sign tells again what can be paid for.
  Listen(DontDestroy::Instance->CoinChangeEvent, [this] {
    if (m_buildMgr) m_buildMgr->CoinInsteadSign();
  });
}

void BuildApp::OnSceneStart() {
  m_buildMgr.emplace();
  UI().LoadUIRes("BuildLoadingPanel", UIType::Panel).Stretch();
  m_buildMgr->Init();
}

void BuildApp::ChangeCity(int city) {
  DataMgr::Instance->SetBuildSceneId(city);
  UI().CleanDeep();
  m_buildMgr->CloseNowSceneBuilds();
  m_buildMgr.emplace().Init();
}

void BuildApp::EnableCameraControl() { MyController::Instance->SetControl(true); }

// Every screen that opens over the city turns the camera off, and so also drops a tap on a building that was still on
// its way to the upgrade dialog: one dialog at a time.
void BuildApp::DisableCameraControl() {
  MyController::Instance->SetControl(false);
  BuildItem::DropWaitingTap();
}

void BuildApp::LoadBuildSelectPanel() {
  BuildItem::DropWaitingTap();
  ManualCache::Instance->LoadBuildSceneTemplate(
      "BuildSelectPanel", *this, [this](const Ref<Template>& source) { UI().Show(source, UIType::Panel); });
}

}  // namespace Quarvel
