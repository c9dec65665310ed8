// The scrolling part of the challenge list: one row for each group. The rows' tiles have a pool of their own.
#pragma once

#include "save/ChallengeCatalogue.h"
#include "screens/list/BaseVerticalScrollView.h"

namespace Quarvel {

class TZSScrollView : public Hrd::BaseVerticalScrollView<TZSCellData> {
 public:
  /// A tile that is returned while more than this many are spare is destroyed.
  static constexpr int m_SubPoolSize = 18;

  /// The row that holds that challenge, or -1.
  int CalIndex(int challengeLevel) const;

  /// A tile that may have shown any other challenge.
  Node& GetOrCreateSubItemObject();
  void RecyleSubItemObject(Node& objSubItem);

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  std::vector<TZSCellData> GetData() override;
  Cell& CreateCell(const TZSCellData& cellData, float offsetHeight) override;

 private:
  std::string pf_subItem;  ///< The address of the tiles' template.
  Handle<Node> m_tSubItemParent;
  std::deque<Handle<Node>> m_spareTiles;
};

}  // namespace Quarvel
