// The parts that screens are built from, as the gallery shows them, under a finger.
#include "support/GameTest.h"

namespace Quarvel {
namespace {

// Compared with the shorter side of a button's node, so a wide but flat button fails; exactly 72
// passes.
constexpr float kMinTapSide = 72;

class ScreenPartsTest : public GameTest {
 protected:
  void SetUp() override { StartEmpty(); }

  Node& Show(const std::string& page) { return Drive().Open("ui/gallery/" + page); }

  // The centre of the node is in world space, so it goes through the canvas to screen space and is
  // then flipped into the form the drive taps in.
  void Tap(const Node& node) { Drive().Tap(View::Flipped(Canvas::ToScreen(node.WorldRect().Center()))); }
};

TEST_F(ScreenPartsTest, EveryButtonIsLargeEnoughAndTakesItsTap) {
  for (const char* page : {"Display", "Dialog"}) {
    const std::vector<Button*> buttons = Show(page).GetAllBelow<Button>();
    ASSERT_FALSE(buttons.empty());
    for (Button* button : buttons) {
      const Node& node = button->GetNode();
      int clicks = 0;
      const Object listener;
      // Count and listener are new for each button, so the single click expected below has to come
      // from this button's own tap.
      button->onClick.Connect(listener, [&] { ++clicks; });
      Tap(node);
      EXPECT_EQ(clicks, 1) << node.name;
      EXPECT_GE(std::min(node.Size().x, node.Size().y), kMinTapSide) << node.name;
    }
  }
}

TEST_F(ScreenPartsTest, TheTappedTabAloneShowsAsChosen) {
  const std::vector<Toggle*> tabs = Show("Page").GetAllBelow<Toggle>();
  // With fewer than three tabs on the page, at() throws and the test fails here instead of reading
  // past the end.
  const Toggle* tapped = tabs.at(2);
  Tap(tapped->GetNode());
  for (const Toggle* tab : tabs) {
    EXPECT_EQ(tab->GetNode().At("On").Active(), tab == tapped);
    EXPECT_EQ(tab->GetNode().At("Off").Active(), tab != tapped);
  }
}

}  // namespace
}  // namespace Quarvel
