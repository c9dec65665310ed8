/*
 * Builds a cell for each skin on the first frame, then draws the page from the save. A tapped cell
 * comes back through Selecte, which wears the skin before Init redraws every cell, the collected
 * total and the stage.
 */
#include "screens/skins/TabContent.h"

#include "core/Core.h"
#include "engine/scene/Instantiate.h"
#include "screens/App.h"
#include "screens/skins/SkinCard.h"
#include "screens/skins/SkinItem.h"
#include "screens/skins/Skins.h"

namespace Quarvel {

void TabContent::Bind(Fields& fields) {
  fields("skinType", m_skinType, {"Car", "Person", "Particle", "Scene"});
  fields("cell", m_cell);
  fields("Content", m_content);
  fields("Stage", m_stage);
  fields("Collected", m_collected);
  fields("m_lbCollected", m_lbCollected);
}

void TabContent::OnFirstFrame() {
  // Init uses a cell's position in m_items as its skin id, so the list has to run in id order from
  // 0.
  for (const SkinInfo& skin : App::instance->Skins(m_skinType)) {
    Node& cell = Instantiate(m_cell, *m_content);
    cell.name += std::to_string(skin.id);
    m_items.emplace_back(cell.Require<SkinItem>())->Init(*this, skin);
  }
  Init(DataMgr::Instance->SelectedSkin(m_skinType));
}

void TabContent::Init(int index) const {
  int owned = 0;
  for (int id = 0; id < std::ssize(m_items); ++id) {
    const bool unlocked = DataMgr::Instance->IsUnlocked(m_skinType, id);
    owned += unlocked;
    const ItemState unselected = unlocked ? ItemState::UnlockButUnSelected : ItemState::Locked;
    m_items[id]->SetState(id == index ? ItemState::UnlockAndSelected : unselected);
  }
  // Leaves the total and the stage as they were. An empty page also returns here, since index 0 is
  // not below size 0, which keeps the division below from a zero divisor.
  if (index >= std::ssize(m_items)) {
    if (DontDestroy::sDebug()) Log::Error("carIndex:{} error!", index);
    return;
  }
  m_collected->SetValue(static_cast<float>(owned) / static_cast<float>(m_items.size()));
  m_lbCollected->text = fmt::format("已收集 {}/{}", owned, m_items.size());
  m_stage->Show(m_skinType, index);
}

void TabContent::Selecte(int index) {
  Skins::Wear(m_skinType, index);
  Init(index);
  UIExtend::PopIn(m_stage->GetNode().At("SkinPicture"));
}

}  // namespace Quarvel
