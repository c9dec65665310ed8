#include "CityTest.h"
#include "screens/guide/ForOpenBuildGuidePanel.h"

namespace Quarvel {
namespace {

class GuideTest : public CityTest {
 protected:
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
    Drive().Tap(View::Flipped(Canvas::ToScreen(NodeAt(button).WorldRect().Center())));
  }
  EXPECT_THAT(View::Screens(), testing::ElementsAre("BuildMainPanel", "GuidePanel"));

  Press("clickTra");
  Drive().Press("clickTra");
  EXPECT_TRUE(HasText("点击\"升级\"按钮建造吧！")) << "the dialog's button had not yet arrived under the hole";
  Wait(0.5);
  // The button, the card and two dimmers all lie under this tap.
  Press("clickTra");
  EXPECT_TRUE(HasText("为您感到骄傲"));
  WaitUntil([] { return !Shows("BuildUpPanel"); });
  EXPECT_EQ(Data().GetBuildStateById(1), 1);
  EXPECT_EQ(Data().GetCoin(), kRich - Slot(1).GetData().cost[0]);

  const Rect screen{Vec2{0}, GetParam()};
  EXPECT_TRUE(screen.Contains(Driver::FindButton("closeBtn").value().rect.max));
  ExpectFreedBy("closeBtn");
  EXPECT_NEAR(WaitUntil([] { return NodeAt("returnFinger").Active(); }), 8, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuideShapeTest,
                         testing::Values(glm::ivec2{720, 1280}, glm::ivec2{1080, 2340}, glm::ivec2{1536, 2048}));

TEST_F(GuideTest, APlayerShortOfCoinsIsSentToEarnThem) {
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
  guide.Require<ForOpenBuildGuidePanel>().RefreshGuide({90, 90}, {-100, -200});
  EXPECT_EQ(guide.At("fingerTra").AnchoredPosition(), Vec2(130, 143)) << "there is no second step";
  Wait(0.5);
  Drive().Tap(kMiddle + Vec2{100, -200});
  WaitForScene("Build");
}

}  // namespace
}  // namespace Quarvel
