/*
 * Checks how UIMgr opens, finds, clears and hides screens, each test starting in the main scene.
 * Screens come at once through LoadUIRes, or through Open, which may first have to wait for its
 * asset, and the child count of a layer shows where they landed. A Handle turns false when its
 * node is destroyed, which tells a closed screen from a living one. The last test covers toasts
 * while game time stands still.
 */
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

class UIMgrTest : public BareGameTest {
 protected:
  void SetUp() override { StartInMainScene(); }

  static UIMgr& UI() { return UIMgr::Current(); }
  static int Count(UIType layer) { return UI().Layer(layer).ChildCount(); }
};

TEST_F(UIMgrTest, CloseFindsOnlyTheLastScreenOpenedAtOnce) {
  const Handle<Node> first = UI().LoadUIRes("Card", UIType::Panel);
  const Handle<Node> second = UI().LoadUIRes("Card", UIType::Panel);
  UI().Open("Card", UIType::Pop);
  // The name "Card" leads to `second`, which this call destroys. The next call finds nothing, so
  // `first` and the card from Open both stay.
  UI().Close("Card");
  UI().Close("Card");
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(UI().GetInsObj("Card"), nullptr);
  EXPECT_EQ(Count(UIType::Pop), 1);
}

TEST_F(UIMgrTest, AScreenStillLoadingOpensStretchedUnlessItsOwnerOrItsSceneIsGone) {
  Wait(0.1);
  // Releasing the asset makes the coming Open calls wait for a load instead of opening at once.
  AssetRefMgrString::Instance->Release("things/Queued");
  Vec2 size{0};
  UI().Open<Shape>("Queued", UIType::Pop, [&](Shape& shape) { size = shape.GetNode().Size(); });
  // The temporary owner dies at the end of this statement, before the load is done, so this screen
  // must not appear.
  UI().Open("Queued", UIType::Panel, Object{});
  EXPECT_EQ(Count(UIType::Pop), 0);
  Drive().Frames(1);
  EXPECT_EQ(size, Vec2(720, 1280));
  EXPECT_EQ(Count(UIType::Panel), 0);

  AssetRefMgrString::Instance->Release("things/Queued");
  SceneMgr::Instance->ToMainScene();
  UI().Open("Queued", UIType::Pop, owner, [](Node&) { ADD_FAILURE() << "opened in a scene that was left"; });
  Wait(0.1);
  EXPECT_EQ(Count(UIType::Pop), 0);
}

TEST_F(UIMgrTest, CleanPopTakesThePopsAndLeavesTheScreens) {
  UI().LoadUIRes("Card", UIType::Panel);
  UI().LoadUIPopRes("Card", UIType::Panel);
  UI().AsyncLoadUIPopRes("Card", UIType::Pop, owner, {});
  // This pop is gone before CleanPop runs, which has to cope with that.
  UI().LoadUIPopRes("Card", UIType::Deep).Destroy();
  EXPECT_EQ(Count(UIType::Deep), 1);
  UI().CleanPop();
  EXPECT_EQ(Count(UIType::Deep), 0);
  EXPECT_EQ(Count(UIType::Panel), 1);
}

TEST_F(UIMgrTest, TheHiddenDisplayLivesOnOutOfSight) {
  UI().HomeIsOpenAndNoVisible(true);
  UI().LoadUIRes("HomePanel", UIType::Main).Stretch();
  UI().HomeIsOpenAndNoVisible(true);
  EXPECT_FALSE(Shows("Card"));
  UI().HomeIsOpenAndNoVisible(false);
  EXPECT_TRUE(Shows("Card"));
}

TEST_F(UIMgrTest, TheDisplayComesBackOnlyOnceNoScreenThatHidesItIsLeft) {
  Node& display = UI().LoadUIRes("HomePanel", UIType::Main);
  const auto hidden = [&] { return display.AnchoredPosition() == UIMgr::kOutOfSight; };
  const auto keeper = [&] {
    Node& screen = UI().LoadUIRes("Card", UIType::Panel);
    UI().KeepDisplayHidden(display, screen);
    return Handle<Node>(screen);
  };
  const auto close = [&](const Handle<Node>& screen) {
    // The screen has to go first, so that PlaceDisplay decides without it.
    screen->Destroy();
    UI().PlaceDisplay();
  };

  // A dialog over a screen that hides the display asks for it back as it closes.
  const Handle<Node> list = keeper();
  UI().HomeIsOpenAndNoVisible(true);
  UI().HomeIsOpenAndNoVisible(false);
  EXPECT_TRUE(hidden());
  const Handle<Node> shop = keeper();
  close(list);
  EXPECT_TRUE(hidden());
  close(shop);
  EXPECT_FALSE(hidden());

  // Such a screen, closing over one that moved the display away, leaves it away.
  UI().HomeIsOpenAndNoVisible(true);
  // The earlier request to hide still stands, so the display stays away although no keeper is
  // left.
  close(keeper());
  EXPECT_TRUE(hidden());
  UI().HomeIsOpenAndNoVisible(false);
  EXPECT_FALSE(hidden());
}

TEST_F(UIMgrTest, ASecondToastStartsAfreshAndOutlastsTheFirstEvenWhilePaused) {
  Time::SetScale(0);
  ToastUtils::Tips("甲");
  Wait(1);
  ToastUtils::Tips("乙");
  // 1.75 seconds have now passed since the first toast. The end of the test shows that a toast is
  // gone 1.7 seconds after it starts, so the first one's timer, if still running, would have
  // removed the second by now.
  Wait(0.75);
  EXPECT_TRUE(HasText("乙"));
  EXPECT_NEAR(NodeAt("Toast/Bg").AnchoredPosition().y, 160, 5);
  Wait(0.95);
  EXPECT_FALSE(HasText("乙"));
}

}  // namespace
}  // namespace Quarvel
