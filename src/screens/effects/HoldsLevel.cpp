/*
 * Counts the screens that hold the main level: the level stops as each one opens and resumes when
 * the count returns to zero.
 */
#include "screens/effects/HoldsLevel.h"

#include "core/UIMgr.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Fields.h"
#include "screens/level/HomePanel.h"

namespace Quarvel {
namespace {

struct Holders {
  int count = 0;
};

}  // namespace

bool HoldsLevel::Holding() { return HomePanel::Instance && PerRun<Holders>().count > 0; }

void HoldsLevel::Bind(Fields& fields) {
  fields("hidesDisplay", m_hidesDisplay);
  fields("onlyOncePlayed", m_onlyOncePlayed);
}

void HoldsLevel::OnCreate() {
  const Handle<HomePanel> display = HomePanel::Instance;
  // Decided once, at creation, so that `OnDestroy` gives back exactly what was taken, even if the
  // level's clock has started since.
  m_holding = display && !(m_onlyOncePlayed && display->IsWaitFirstMove());
  if (!m_holding) return;
  ++PerRun<Holders>().count;
  display->StopGame();
  if (m_hidesDisplay) UIMgr::Current().KeepDisplayHidden(display->GetNode(), GetNode());
}

void HoldsLevel::OnDestroy() {
  if (!m_holding) return;
  // Counted down before the display is checked, so the count stays right even when the display
  // went first.
  const bool last = --PerRun<Holders>().count == 0;
  const Handle<HomePanel> display = HomePanel::Instance;
  if (!display) return;
  if (last) display->NextGame();
  // This screen counts as gone already: the display comes back unless another still keeps it hidden.
  if (m_hidesDisplay) UIMgr::Current().PlaceDisplay();
}

}  // namespace Quarvel
