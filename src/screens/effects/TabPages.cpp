/*
 * Ties each toggle to the page of the same index through m_TabIndex. A toggle that turns on calls
 * UpdateTabIndex, which switches the pages and then raises changed.
 */
#include "screens/effects/TabPages.h"

#include "core/Core.h"

namespace Quarvel {

void TabPages::Bind(Fields& fields) {
  fields("m_ToggleArr", m_ToggleArr);
  fields("m_ContentArr", m_ContentArr);
}

void TabPages::OnCreate() {
  for (int tab = 0; tab < std::ssize(m_ToggleArr); ++tab) {
    Listen(m_ToggleArr[tab]->onChange, [this, tab](bool on) {
      if (on) UpdateTabIndex(tab);
    });
  }
  ShowPage();
}

void TabPages::UpdateTabIndex(int targetIndex) {
  // The index is stored before ShowPage calls SetOn, so an onChange raised by that call ends here.
  if (std::exchange(m_TabIndex, targetIndex) == targetIndex) return;
  SoundMgr::Instance->PlayBtnSound();
  ShowPage();
  changed(m_TabIndex);
}

void TabPages::ShowPage() const {
  m_ToggleArr.at(m_TabIndex)->SetOn(true);
  for (int tab = 0; tab < std::ssize(m_ContentArr); ++tab) m_ContentArr[tab]->SetActive(tab == m_TabIndex);
}

}  // namespace Quarvel
