/*
 * Fills a row with the tiles of one group. Init borrows them from the list and Recyle returns them
 * to that same list, so Init must have run first.
 */
#include "challenge/list/TZSCellScript.h"

#include "challenge/list/ChallengeItem.h"
#include "challenge/list/TZSScrollView.h"
#include "core/Core.h"
#include "engine/ui/GridLayout.h"

namespace Quarvel {

void TZSCellScript::Bind(Fields& fields) {
  fields("m_tContent", m_tContent);
  fields("m_lbTitle", m_lbTitle);
  fields("openMark", m_openMark);
  fields("lockMark", m_lockMark);
}

void TZSCellScript::Init(TZSScrollView& tzsScrollView) {
  m_tzsScrollView = tzsScrollView;
  // The level must be past the needed one: with `needLevel` 10, level 10 is still locked and 11
  // opens the group.
  const bool open = DataMgr::Instance->GetLevel() > cellData.needLevel();
  m_lbTitle->text = fmt::format("通关主线{}关解锁", cellData.needLevel());
  m_openMark->SetActive(open);
  m_lockMark->SetActive(!open);

  for (const SimpleChallengeData& challenge : cellData.simpleList) {
    Node& tile = tzsScrollView.GetOrCreateSubItemObject();
    tile.SetParent(m_tContent->GetNode());
    // Tiles from the pool arrive inactive.
    tile.SetActive(true);
    tile.Require<ChallengeItem>().SetBaseDate(challenge.id, challenge.type, open);
  }
  m_tContent->Arrange();
}

void TZSCellScript::Recyle() const {
  // Held in a vector of its own, because recycling a tile moves or destroys it and so changes the
  // children.
  const std::vector<Node*> tiles = m_tContent->GetNode().Children();
  for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) m_tzsScrollView->RecyleSubItemObject(**tile);
}

}  // namespace Quarvel
