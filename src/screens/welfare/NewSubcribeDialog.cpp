/*
 * Wraps the subscription offer in a dialog that ends with the player's answer. A first agreement
 * is paid by the offer and closes the dialog; a refusal closes it and opens the tips. Once the
 * reward is claimed, the button is grey.
 */
#include "screens/welfare/NewSubcribeDialog.h"

#include "core/Core.h"
#include "save/MyWxPrefs.h"
#include "screens/App.h"
#include "screens/welfare/SubscribeOffer.h"

namespace Quarvel {

void NewSubcribeDialog::Bind(Fields& fields) {
  fields("m_rtContent", m_rtContent);
  fields("m_objClaimed", m_objClaimed);
  fields("m_objText", m_objText);
  fields("m_textInBtn", m_textInBtn);
  fields("offer", m_offer);
}

void NewSubcribeDialog::OnCreate() {
  Listen(m_offer->paid, [this] { GetNode().Destroy(); });
  Listen(m_offer->declined, [this] { OnDisAgreeSubcribe(); });
  UpdateUI();
}

Routine NewSubcribeDialog::Appear() {
  co_await UIExtend::PopIn(*m_rtContent);
  // Enabled after the pop-in, when the node under the host's button has reached its final place.
  m_offer->SetEnabled(true);
}

void NewSubcribeDialog::UpdateUI() const {
  const bool claimed = MyWxPrefs::HasClaimpedSubcribeReward.Get();
  m_objClaimed->SetActive(claimed);
  m_objText->SetActive(!claimed);
  m_textInBtn->text = claimed ? "已领取" : "立即订阅";
  m_offer->FakeButton().Require<Button>().interactable = !claimed;
  SetGrey(m_offer->FakeButton(), claimed);
}

void NewSubcribeDialog::OnDisAgreeSubcribe() const {
  GetNode().Destroy();
  App::instance->LoadSubcribeTipsDialog();
}

}  // namespace Quarvel
