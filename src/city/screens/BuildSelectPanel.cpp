/*
 * Lets the player switch cities from a page of cards. Bind ties each card to CheckScene, the first
 * frame stops camera control and marks the cards, and Close gives control back before it destroys
 * the page.
 */
#include "city/screens/BuildSelectPanel.h"

#include "city/BuildApp.h"
#include "core/Core.h"

namespace Quarvel {

void BuildSelectPanel::Bind(Fields& fields) {
  UIExtend::Excute(fields, "returnBtn", [this] { Close(); });
  for (int city = 1; city <= kCityCount; ++city) {
    // Cities count from 1, cards from 0. The handle must be bound before its Button can be looked
    // up.
    Handle<Node>& card = m_cards[city - 1];
    fields(fmt::format("btnScene{}", city), card);
    UIExtend::Excute(card->Require<Button>(), *this, [this, city] { CheckScene(city); });
  }
}

void BuildSelectPanel::OnFirstFrame() {
  BuildApp::DisableCameraControl();
  SetActiveObjImg();
}

void BuildSelectPanel::SetActiveObjImg() const {
  const DataMgr& data = *DataMgr::Instance;
  for (int city = 1; city <= kCityCount; ++city) {
    Node& card = *m_cards[city - 1];
    card.At("Active").SetActive(data.CheckSceneIsActive(city));
    card.At("Locked").SetActive(!data.CheckSceneIsActive(city));
    card.At("Selected").SetActive(city == data.GetBuildSceneId());
  }
}

void BuildSelectPanel::CheckScene(int id) {
  if (id != DataMgr::Instance->GetBuildSceneId()) {
    // A locked city only brings up the tip; the page stays open.
    if (!DataMgr::Instance->CheckSceneIsActive(id)) return ToastUtils::Tips("请先完全解锁已激活城市");
    BuildApp::instance->ChangeCity(id);
  }
  Close();
}

void BuildSelectPanel::Close() const {
  BuildApp::EnableCameraControl();
  GetNode().Destroy();
}

}  // namespace Quarvel
