/*
 * Builds the rows of the list and lends them their tiles. A row takes tiles through
 * GetOrCreateSubItemObject as it is created, and the recycle event makes it return them, so
 * scrolling reuses tiles.
 */
#include "challenge/list/TZSScrollView.h"

#include "challenge/list/TZSCellScript.h"
#include "save/DataMgr.h"

namespace Quarvel {

void TZSScrollView::Bind(Fields& fields) {
  BaseVerticalScrollView::Bind(fields);
  fields("pf_subItem", pf_subItem);
  fields("m_tSubItemParent", m_tSubItemParent);
}

void TZSScrollView::OnCreate() {
  BaseVerticalScrollView::OnCreate();
  // The cast holds because CreateCell makes no other type of row.
  Listen(OnBeforeRecyleEvent, [](Cell& cell) { static_cast<TZSCellScript&>(cell).Recyle(); });
}

std::vector<TZSCellData> TZSScrollView::GetData() { return DataMgr::Instance->GetTZSDatas(); }

TZSScrollView::Cell& TZSScrollView::CreateCell(const TZSCellData& cellData, float offsetHeight) {
  auto& row = PlaceCell<TZSCellScript>(cellData, offsetHeight);
  // Init reads the row's `cellData`, so it has to follow PlaceCell.
  row.Init(*this);
  return row;
}

int TZSScrollView::CalIndex(int challengeLevel) const {
  for (const TZSCellData& row : datas()) {
    if (std::ranges::count(row.simpleList, challengeLevel, &SimpleChallengeData::id) > 0) return row.index;
  }
  return -1;
}

Node& TZSScrollView::GetOrCreateSubItemObject() {
  if (m_spareTiles.empty()) return Instantiate(pf_subItem, *m_tSubItemParent);
  Node& tile = *m_spareTiles.front();
  m_spareTiles.pop_front();
  return tile;
}

void TZSScrollView::RecyleSubItemObject(Node& objSubItem) {
  // With 18 spare the tile is still kept, which makes 19; with 19 the next one is destroyed.
  if (std::ssize(m_spareTiles) > m_SubPoolSize) return objSubItem.Destroy();
  objSubItem.SetActive(false);
  objSubItem.SetParent(*m_tSubItemParent);
  m_spareTiles.emplace_back(objSubItem);
}

}  // namespace Quarvel
