/*
 * Leads a player through the city's guide, whose steps each leave one hole, clickTra, to tap
 * through. The tests differ in what disturbs it: the shape of the screen, a window that changes
 * shape half way, too few coins, or a restart. ExpectFreedBy() ends a run by checking that the
 * guide is gone, is recorded as seen and has given the camera back. The last test covers the
 * separate guide that leads from the main scene into the city.
 */
#include "CityTest.h"
#include "screens/guide/ForOpenBuildGuidePanel.h"

namespace Quarvel {
namespace {

class GuideTest : public CityTest {
 protected:
  // Runs after CityTest's constructor, which has marked the guide as seen with 2, so this value is
  // the one that stays.
  GuideTest() { SetPref("BuildGuideSign", 1); }

  void ExpectFreedBy(std::string_view button) {
    Press(button);
    EXPECT_FALSE(Shows("GuidePanel"));
    EXPECT_EQ(Pref("BuildGuideSign"), 2);
    AwaitCamera();
    EXPECT_TRUE(CanPress("returnBtn"));
  }
};

class GuideShapeTest : public GuideTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(GuideShapeTest, LeadsThroughTheFirstBuildingOneStepATap) {
  options.screenSize = GetParam();
  StartAt(1);
  EXPECT_TRUE(HasText("市长！欢迎来到您的城市"));
  const Rect hole = Driver::FindButton("clickTra").value().rect;
  EXPECT_TRUE(hole.Contains(PointOf(1)));

  for (const char* button : {"returnBtn", "coinBtn"}) {
    // Both buttons lie outside the hole. Tapping at their places must change nothing, as the list
    // of screens below proves.
    Drive().Tap(View::Flipped(Canvas::ToScreen(NodeAt(button).WorldRect().Center())));
  }
  EXPECT_THAT(View::Screens(), testing::ElementsAre("BuildMainPanel", "GuidePanel"));

  Press("clickTra");
  // A second tap straight after the first must not count. Only after half a second, when the
  // dialog has popped in, does the same tap pay.
  Drive().Press("clickTra");
  EXPECT_TRUE(HasText("点击\"升级\"按钮建造吧！")) << "the dialog's button had not yet arrived under the hole";
  Wait(0.5);
  // The button, the card and two dimmers all lie under this tap.
  Press("clickTra");
  EXPECT_TRUE(HasText("为您感到骄傲"));
  WaitUntil([] { return !Shows("BuildUpPanel"); });
  EXPECT_EQ(Data().GetBuildStateById(1), 1);
  // Exactly one step is paid for, the first price in the list, although several things lie under
  // the tap.
  EXPECT_EQ(Data().GetCoin(), kRich - Slot(1).GetData().cost[0]);

  const Rect screen{Vec2{0}, GetParam()};
  EXPECT_TRUE(screen.Contains(Driver::FindButton("closeBtn").value().rect.max));
  ExpectFreedBy("closeBtn");
  EXPECT_NEAR(WaitUntil([] { return NodeAt("returnFinger").Active(); }), 8, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuideShapeTest,
                         testing::Values(glm::ivec2{720, 1280}, glm::ivec2{1080, 2340}, glm::ivec2{1536, 2048}));

class GuideReshapeTest : public GuideTest {
 protected:
  static constexpr glm::ivec2 kShapes[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};
  static constexpr int kSteps = 3;

  /// Canvas units from the middle of the guide.
  struct Layout {
    Vec2 hole, holeSize, finger, close;
    // Compares the floats exactly, so a layout that is off by the smallest amount counts as
    // different. The output operator below lets a failure print both layouts.
    bool operator==(const Layout&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Layout& layout) {
      return out << fmt::format("hole at {} {} of {} x {}, finger at {} {}, close at {} {}", layout.hole.x,
                                layout.hole.y, layout.holeSize.x, layout.holeSize.y, layout.finger.x, layout.finger.y,
                                layout.close.x, layout.close.y);
    }
  };

  static Layout Measured() {
    const Node& hole = NodeAt("clickTra");
    return {hole.AnchoredPosition(), hole.Size(), NodeAt("fingerTra").AnchoredPosition(),
            NodeAt("GuidePanel/closeBtn").AnchoredPosition()};
  }

  /// In the driver's pixels.
  static Rect Pixels(const Node& node) {
    const Rect box = node.WorldRect();
    const Vec2 corners[] = {View::Flipped(Canvas::ToScreen(box.min)), View::Flipped(Canvas::ToScreen(box.max))};
    // Turning y upside down swaps the upper and the lower corner, so min and max have to be sorted
    // out again.
    return {glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1])};
  }

  /// What the tap that ends a step must reach: building 1, the dialog's button, the close button.
  static Vec2 TargetOf(int step) {
    if (step == 1) return PointOf(1);
    return Pixels(NodeAt(step == 2 ? "buildUpBtn" : "GuidePanel/closeBtn")).Center();
  }

  /// Goes through the guide, tapping each hole, at `shape`; the window turns to `turnedTo` while step `turnedAt`
  /// shows. Answers how each step was laid out.
  std::vector<Layout> Follow(glm::ivec2 shape, int turnedAt = 0, glm::ivec2 turnedTo = {}) {
    // The run before has ended in ExpectFreedBy(), which leaves 2 here; without this the guide
    // would not come up again. StartAt(1) likewise puts building 1 back to state 0.
    SetPref("BuildGuideSign", 1);
    options.screenSize = shape;
    StartAt(1);
    std::vector<Layout> steps;
    for (int step = 1; step <= kSteps; ++step) {
      // Turning before measuring means that step `turnedAt` is already recorded in the new shape.
      // The default of 0 matches no step, since they count from 1.
      if (step == turnedAt) Drive().Resize(turnedTo);
      steps.push_back(Measured());
      // The last hole lies round the close button, which takes the tap itself.
      const char* tapped = step == kSteps ? "GuidePanel/closeBtn" : "clickTra";
      if (!Driver::FindButton(tapped)) {
        ADD_FAILURE() << "step " << step << " cannot be tapped: " << steps.back();
        // The answer is shorter than kSteps in this case, which is why the caller stops at its
        // size.
        return steps;
      }
      // ScreenSize() and not `shape`, because the window may have turned since the start.
      const Rect screen{Vec2{0}, ScreenSize()};
      const Rect hole = Pixels(NodeAt("clickTra"));
      EXPECT_TRUE(screen.Contains(hole.min) && screen.Contains(hole.max)) << "step " << step;
      EXPECT_TRUE(hole.Contains(TargetOf(step))) << "step " << step;
      // The last button is left for ExpectFreedBy() to press.
      if (step == kSteps) break;
      Press(tapped);
      // The dialog pops in under the second hole, and closes itself after the payment.
      if (step == 1) {
        Wait(0.5);
      } else {
        WaitUntil([] { return !Shows("BuildUpPanel"); });
      }
    }
    ExpectFreedBy("GuidePanel/closeBtn");
    return steps;
  }
};

// The step on show, its hole over what it points at and its way out on the screen, whatever shape the window takes.
TEST_F(GuideReshapeTest, EveryStepIsLaidOutAgainWhenTheWindowChangesShape) {
  std::vector<std::vector<Layout>> opened;
  // Plain runs first, in the order of kShapes, so that opened[to] belongs to kShapes[to]. With 3
  // of them, and 6 changes of shape in each of 3 steps, the guide is played 21 times.
  for (const glm::ivec2 shape : kShapes) opened.push_back(Follow(shape));
  for (const glm::ivec2 from : kShapes) {
    for (int to = 0; to < std::ssize(kShapes); ++to) {
      if (kShapes[to] == from) continue;
      for (int turnedAt = 1; turnedAt <= kSteps; ++turnedAt) {
        SCOPED_TRACE(
            fmt::format("from {}x{} to {}x{} in step {}", from.x, from.y, kShapes[to].x, kShapes[to].y, turnedAt));
        const std::vector<Layout> steps = Follow(from, turnedAt, kShapes[to]);
        // Steps before the turn were laid out for the old shape and are left out. With turnedAt 2,
        // steps 2 and 3 must equal those of a run that began in the new shape.
        for (int step = turnedAt; step <= std::min<int>(kSteps, std::ssize(steps)); ++step) {
          EXPECT_EQ(steps[step - 1], opened[to][step - 1]) << "step " << step << " is not laid out as if opened there";
        }
      }
    }
  }
}

TEST_F(GuideTest, APlayerShortOfCoinsIsSentToEarnThem) {
  // Replaces the fortune from CityTest's constructor, and must come before the game starts.
  SetPref("CoinSign", 3);
  StartAt(1);
  EXPECT_TRUE(HasText("赚取更多的金币"));
  EXPECT_FALSE(HasText("非常好"));
  ExpectFreedBy("closeBtn");
  EXPECT_EQ(Data().GetCoin(), 3);
}

TEST_F(GuideTest, APlayerWhoQuitHalfWayIsNotChargedAgain) {
  StartAt(1);
  Press("clickTra");
  Restart();
  EnterCity();
  Wait(0.5);
  EXPECT_TRUE(HasText("市长！欢迎来到您的城市")) << "nothing was paid, so it begins anew";
  Press("clickTra");
  Wait(0.5);
  Press("clickTra");
  // Taken after the payment but before the guide is closed. The second restart must resume at the
  // closing step, with the building still at 1 and no further coins gone.
  const int coins = Data().GetCoin();

  Restart();
  EnterCity();
  Wait(0.5);
  EXPECT_TRUE(HasText("为您感到骄傲"));
  ExpectFreedBy("closeBtn");
  EXPECT_EQ(Data().GetCoin(), coins);
  EXPECT_EQ(Data().GetBuildStateById(1), 1);
}

TEST_F(GuideTest, TheMainScenesGuideOpensTheCityFromWhereItIsPointed) {
  StartInMainScene();
  Node& guide = Drive().Open("ui/guide/ForOpenBuildGuidePanel");
  guide.Require<ForOpenBuildGuidePanel>().RefreshGuide({90, 90}, {100, 200});
  // The second call must not move anything: the finger stays where the first one put it, and the
  // tap goes to the first target. Canvas y runs up and the driver's y down, so {100, 200} becomes
  // {460, 440} in pixels.
  guide.Require<ForOpenBuildGuidePanel>().RefreshGuide({90, 90}, {-100, -200});
  EXPECT_EQ(guide.At("fingerTra").AnchoredPosition(), Vec2(130, 143)) << "there is no second step";
  Wait(0.5);
  Drive().Tap(kMiddle + Vec2{100, -200});
  WaitForScene("Build");
}

}  // namespace
}  // namespace Quarvel
