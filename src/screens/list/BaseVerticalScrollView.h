// A vertical list of rows of any height that keeps only the cells in view alive, and reuses those that scroll out.
//
//   class ScoreList : public Hrd::BaseVerticalScrollView<Score> {
//     Cell& CreateCell(const Score& row, float offsetHeight) override {
//       auto& cell = PlaceCell<ScoreCell>(row, offsetHeight);
//       cell.Show();
//       return cell;
//     }
//   };
//
//   <use template="ui/parts/List" layout="false" size="560 600"> <ScoreList pf_cell="ui/scores/ScoreCell"/> </use>
//
// No cell exists before `Init` or `RefreshBy`; call them once the screen has its size.
#pragma once

#include <algorithm>
#include <deque>

#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/ScrollView.h"
#include "screens/list/ICellScript.h"

namespace Quarvel::Hrd {

template <ICellData Row>
class BaseVerticalScrollView : public Component {
 public:
  using Cell = ICellScript<Row>;

  /// The most idle cells that are kept.
  int m_PollSize = 10;
  Signal<Cell&> OnBeforeRecyleEvent;

  const std::vector<Row>& datas() const { return m_datas; }
  /// The live cells, from top to bottom; they show consecutive rows.
  const std::deque<Handle<Cell>>& cells() const { return m_cells; }

  /// Lays out an empty view, with row `itemIndex` as near the top as the list's length allows.
  void Init(int itemIndex) {
    if (m_datas.empty()) return;
    Measure();
    const int wanted = std::clamp(itemIndex, 0, RowCount() - 1);
    const int count = std::min(RowsOnFirstScreen() + 1, RowCount());
    const int first = std::min(wanted, RowCount() - count);
    for (int row = first; row < first + count; ++row) m_cells.push_back(MakeCell(row));
    ScrollTo(wanted);

    // The rows here may be lower than those of the first screen, and then more of them are in view.
    while (FirstRow() > 0 && Top(FirstRow()) < BandTop()) m_cells.push_front(MakeCell(FirstRow() - 1));
    FillDownward();
  }

  void RefreshBy(std::vector<Row> newDataList, int itemIndex = 0) {
    ClearAll();
    m_datas = std::move(newDataList);
    Init(itemIndex);
  }

  void ClearAll() {
    while (!m_cells.empty()) RecycleFirst();
  }

 protected:
  /// The rows at creation. A list whose rows come later, through `RefreshBy`, has none.
  virtual std::vector<Row> GetData() { return {}; }
  /// Takes a cell with `PlaceCell` and fills it in; it may have shown any other row before.
  virtual Cell& CreateCell(const Row& cellData, float offsetHeight) = 0;

  /// An active cell that holds the row and has its place and height.
  template <std::derived_from<Cell> Script>
  Script& PlaceCell(const Row& cellData, float offsetHeight) {
    Node& node = OnGetOrCreateItem();
    node.SetAnchoredPosition({0, offsetHeight});
    node.SetSize({node.Size().x, cellData.height});
    auto& cell = node.Require<Script>();
    cell.cellData = cellData;
    return cell;
  }

  /// A list that overrides these calls them first.
  void Bind(Fields& fields) override {
    fields("pf_cell", pf_cell);
    fields("m_PollSize", m_PollSize);
    if (!fields.Optional("m_scrollRect", m_scrollRect)) m_scrollRect = GetNode().template Require<ScrollView>();
  }

  void OnCreate() override {
    m_scrollRect->onScroll.Connect(*this, [this](float) { OnScroll(); });
    m_datas = GetData();
  }

 private:
  int RowCount() const { return static_cast<int>(m_datas.size()); }
  int FirstRow() const { return m_cells.front()->cellData.index; }
  int LastRow() const { return m_cells.back()->cellData.index; }
  float Top(int row) const { return m_edges[row]; }
  float Bottom(int row) const { return m_edges[row + 1]; }
  float TotalHeight() const { return -m_edges.back(); }
  float ViewHeight() const { return m_scrollRect->GetNode().Size().y; }
  float BandTop() const { return -m_scrollRect->Offset(); }
  float BandBottom() const { return BandTop() - ViewHeight(); }

  void Measure() {
    m_edges = {0};
    for (const Row& row : m_datas) m_edges.push_back(m_edges.back() - row.height);
    Node& content = m_scrollRect->Content();
    content.SetSize({content.Size().x, std::max(TotalHeight(), ViewHeight())});
  }

  int RowsOnFirstScreen() const {
    int rows = 0;
    while (rows < RowCount() && -Top(rows) <= ViewHeight()) ++rows;
    return rows;
  }

  void ScrollTo(int row) {
    const float travel = TotalHeight() - ViewHeight();
    m_scrollRect->SetNormalizedPosition(travel > 0 ? std::max(1 + Top(row) / travel, 0.0f) : 1);
    m_lastContentY = m_scrollRect->Offset();
  }

  void OnScroll() {
    if (m_cells.empty() || TotalHeight() <= ViewHeight()) return;
    const float offset = m_scrollRect->Offset();
    offset >= m_lastContentY ? StepTowardsEnd() : StepTowardsTop();
    m_lastContentY = offset;
  }

  void StepTowardsEnd() {
    int next = LastRow() + 1;
    while (!m_cells.empty() && Bottom(FirstRow()) >= BandTop()) RecycleFirst();
    if (m_cells.empty()) {
      while (next < RowCount() && Bottom(next) > BandTop()) ++next;
      m_cells.push_back(MakeCell(std::min(next, RowCount() - 1)));
    }
    FillDownward();
  }

  void StepTowardsTop() {
    int previous = FirstRow() - 1;
    while (!m_cells.empty() && Top(LastRow()) < BandBottom()) RecycleLast();
    if (m_cells.empty()) {
      while (previous >= 0 && Top(previous) < BandBottom()) --previous;
      m_cells.push_back(MakeCell(std::max(previous, 0)));
    }
    while (FirstRow() > 0 && Top(FirstRow()) <= BandTop()) m_cells.push_front(MakeCell(FirstRow() - 1));
  }

  void FillDownward() {
    while (LastRow() + 1 < RowCount() && Bottom(LastRow()) >= BandBottom()) m_cells.push_back(MakeCell(LastRow() + 1));
  }

  Cell& MakeCell(int row) { return CreateCell(m_datas[row], Top(row)); }

  Node& OnGetOrCreateItem() {
    if (m_pools.empty()) return Instantiate(pf_cell, m_scrollRect->Content());
    Node& node = *m_pools.front();
    m_pools.pop_front();
    node.SetActive(true);
    return node;
  }

  void RecycleFirst() {
    OnRecyleItem(*m_cells.front());
    m_cells.pop_front();
  }

  void RecycleLast() {
    OnRecyleItem(*m_cells.back());
    m_cells.pop_back();
  }

  void OnRecyleItem(Cell& cell) {
    OnBeforeRecyleEvent(cell);
    Node& node = cell.GetSceneObject();
    if (std::ssize(m_pools) >= m_PollSize) return node.Destroy();
    node.SetActive(false);
    m_pools.emplace_back(node);
  }

  std::string pf_cell;  ///< The address of the cells' template.
  Handle<ScrollView> m_scrollRect;
  std::vector<Row> m_datas;
  std::vector<float> m_edges;  ///< The top of each row, then the bottom of the last.
  std::deque<Handle<Cell>> m_cells;
  std::deque<Handle<Node>> m_pools;
  float m_lastContentY = 0;
};

}  // namespace Quarvel::Hrd
