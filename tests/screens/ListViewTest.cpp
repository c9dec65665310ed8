/*
 * Tests a scrolling list that shows long data through a few cells, which it places, recycles and
 * reuses as the view moves. SetUp builds the list from two small assets, RefreshBy gives it rows,
 * and ExpectCovered then compares the cells with the rows and the view. Each row carries its own
 * index, so a test can tell which rows the cells show.
 */
#include "screens/list/BaseVerticalScrollView.h"
#include "support/GameTest.h"

namespace Quarvel {
namespace {

constexpr float kViewHeight = 600;

struct Row {
  float height = 0;
  int index = 0;
};

class RowCell : public Hrd::ICellScript<Row> {};

class RowList : public Hrd::BaseVerticalScrollView<Row> {
  Cell& CreateCell(const Row& row, float offsetHeight) override { return PlaceCell<RowCell>(row, offsetHeight); }
};

std::vector<Row> Rows(int count, const std::function<float(int)>& height) {
  std::vector<Row> rows;
  rows.reserve(count);
  for (int i = 0; i < count; ++i) rows.push_back({height(i), i});
  return rows;
}

std::vector<Row> EvenRows(int count, float height) {
  return Rows(count, [height](int) { return height; });
}

/// Tall rows first, so that more cells are in view further down than at the top.
std::vector<Row> UnevenRows() {
  // From row 5 on, heights run from 40 to 129: row 5 gives 185 % 90 = 5 and so 45, row 7 gives 259
  // % 90 = 79 and so 119.
  return Rows(200, [](int i) { return i < 5 ? 400.0f : 40.0f + static_cast<float>(i * 37 % 90); });
}

class ListViewTest : public GameTest {
 protected:
  void SetUp() override {
    WriteAsset("ui/Cell.xml", R"(<node anchor="top" pivot="top" size="500 10"><RowCell/></node>)");
    WriteAsset("ui/Rows.xml",
               R"(<use template="ui/parts/List" layout="false" size="500 600"><RowList pf_cell="ui/Cell"/></use>)");
    // The assets name RowCell and RowList as tags, so both types are registered through prepare,
    // which has to be set before StartEmpty.
    options.prepare = [](Runtime& runtime) {
      runtime.components.Add<RowCell>("RowCell");
      runtime.components.Add<RowList>("RowList");
    };
    StartEmpty();
    const Node& node = Instantiate("ui/Rows", Drive().Open("ui/parts/Dimmer"));
    list = node.Require<RowList>();
    view = node.Require<ScrollView>();
  }

  // First and Last read the ends of the cell list, so at least one cell must exist.
  int First() const { return list->cells().front()->cellData.index; }
  int Last() const { return list->cells().back()->cellData.index; }

  /// The cells lie edge to edge at their rows' places, cover the view, and reach at most a row beyond each end.
  void ExpectCovered() const {
    const auto& cells = list->cells();
    // Places run downwards from 0 into the negative: with rows of 100, row 20 has its top at
    // -2000.
    float edge = 0;
    for (int row = 0; row < First(); ++row) edge -= list->datas()[row].height;
    for (const auto& cell : cells) {
      ASSERT_TRUE(cell->GetNode().Active());
      ASSERT_FLOAT_EQ(cell->top(), edge);
      ASSERT_EQ(cell->GetNode().Size().y, list->datas()[cell->cellData.index].height);
      edge = cell->bottom();
    }
    // At an offset of 2000 the view spans -2000 to -2600. A first cell that starts lower is a gap
    // unless it is row 0, and a last cell that ends higher is one unless it is the last row.
    const float top = -view->Offset();
    ASSERT_TRUE(First() == 0 || cells.front()->top() >= top - 0.01f) << "a gap above row " << First();
    ASSERT_TRUE(Last() + 1 == std::ssize(list->datas()) || edge <= top - kViewHeight + 0.01f) << "a gap below";
    ASSERT_LE(cells.size(), 14);
    ASSERT_LE(view->Content().ChildCount(), std::ssize(cells) + list->m_PollSize);
  }

  Handle<RowList> list;
  Handle<ScrollView> view;
};

TEST_F(ListViewTest, OpensAtTheRowAskedForAsFarAsItsLengthAllows) {
  // Fifty rows of 100 in a view of 600 scroll to 5000 - 600 = 4400 at most, so rows 48 and 99 both
  // end there. A wanted row of -1 counts as 0, and four rows are shorter than the view, so their
  // offset stays 0.
  const struct {
    int rows, wanted, first, last;
    float offset;
  } cases[] = {{50, 0, 0, 7, 0},       {50, -1, 0, 7, 0},      {50, 20, 20, 27, 2000},
               {50, 48, 42, 49, 4400}, {50, 99, 42, 49, 4400}, {4, 3, 0, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted);
    list->RefreshBy(EvenRows(c.rows, 100), c.wanted);
    EXPECT_EQ(std::pair(First(), Last()), std::pair(c.first, c.last));
    EXPECT_NEAR(view->Offset(), c.offset, 0.01);
    Drive().Frames(2);
    ExpectCovered();
  }
  for (const int wanted : {60, 199}) {
    list->RefreshBy(UnevenRows(), wanted);
    ExpectCovered();
  }
}

TEST_F(ListViewTest, KeepsTheViewCoveredThroughFlingsAndJumps) {
  list->RefreshBy(UnevenRows());
  const Vec2 low{360, 900}, high{360, 380};
  const auto fling = [this](Vec2 from, Vec2 to) {
    Drive().Drag(from, to);
    // A failed ASSERT leaves only ExpectCovered, so HasFailure ends the loop at the first bad
    // frame.
    for (int frame = 0; frame < 60 && !HasFailure(); ++frame) {
      Drive().Frames(1);
      ExpectCovered();
    }
  };
  fling(high, low);
  for (int i = 0; i < 3; ++i) fling(low, high);
  EXPECT_GT(First(), 20);
  fling(high, low);

  // The positions include both ends, a small step from 0.4 to 0.41, and values outside 0 to 1. The
  // closing 0 is the end of the list, so the fling after it pulls past row 199.
  for (const float position : {0.0f, 1.0f, 0.4f, 0.41f, 0.9f, -3.0f, 4.0f, 0.0f}) {
    SCOPED_TRACE(position);
    view->SetNormalizedPosition(position);
    Drive().Frames(1);
    ExpectCovered();
  }
  fling(low, high);
  EXPECT_EQ(Last(), 199);
}

TEST_F(ListViewTest, AnnouncesEachRecycledCellAndKeepsOnlyTenIdle) {
  // Thirteen rows of 50 make 650, just over the view, so each has a cell. Emptying the list
  // recycles all 13 and keeps 10 as idle children.
  list->RefreshBy(EvenRows(13, 50));
  std::vector<int> recycled;
  list->OnBeforeRecyleEvent.Connect(*list, [&](RowList::Cell& cell) { recycled.push_back(cell.cellData.index); });
  list->RefreshBy({});
  view->SetNormalizedPosition(0);
  Drive().Frames(1);
  EXPECT_THAT(recycled, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_TRUE(list->cells().empty());
  EXPECT_EQ(view->Content().ChildCount(), 10);

  // The three new rows take their cells from the ten idle ones, so the child count does not grow.
  list->RefreshBy(EvenRows(3, 50));
  EXPECT_EQ(view->Content().ChildCount(), 10);
  ExpectCovered();
}

}  // namespace
}  // namespace Quarvel
