// The rows of a ranking page.
#pragma once

#include "screens/list/BaseVerticalScrollView.h"
#include "screens/ranks/RankItemUI.h"

namespace Quarvel {

class RankScrollView : public Hrd::BaseVerticalScrollView<RankItemData> {
 public:
  // Set it before refreshing the rows: a cell is given this rank when it is created, and nothing
  // here passes on a later change.
  int myRank = RankItemData::kUnranked;

 protected:
  Cell& CreateCell(const RankItemData& cellData, float offsetHeight) override {
    auto& cell = PlaceCell<RankItemUI>(cellData, offsetHeight);
    cell.Init(cellData, myRank);
    return cell;
  }
};

}  // namespace Quarvel
