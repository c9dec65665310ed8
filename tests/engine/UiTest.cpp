/*
 * Checks the interface from layout and text to touches and glyph drawing, on a canvas 720 units
 * wide. Screen builds a canvas from XML and notes the name of each clicked button in `clicks`;
 * Stroke plays a finger through Input, one point a frame. Many of the tests are about a double
 * tap: when a tap opens or closes something, a second press near it and soon after must not reach
 * what has just come under the finger. The last ones compare glyphs drawn together with glyphs
 * drawn one at a time.
 */
#include "EngineTest.h"
#include "engine/base/Workers.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScrollView.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;

class UiTest : public EngineTest {
 protected:
  /// A canvas round the given nodes, whose buttons note their clicks.
  Node& Screen(std::string_view nodes) {
    Node& canvas = Make(fmt::format("<node><Canvas/>{}</node>", nodes));
    for (Button* button : canvas.GetAllBelow<Button>()) {
      // Connected before any listener a test adds, and owned by the canvas rather than the button,
      // which a click may destroy.
      button->onClick.Connect(canvas, [this, button] { clicks.push_back(button->GetNode().name); });
    }
    // One frame passes before the test goes on, so its first touch meets a screen that has already
    // run.
    Frames(1);
    return canvas;
  }

  /// Presses on the first point, moves to one a frame, and releases on the last.
  static void Stroke(const std::vector<Vec2>& points) {
    // The first frame sees the press alone. The last move and the release come with no frame
    // between them, so a stroke of one point takes three frames in all.
    Input::Press(0, points.front());
    for (const Vec2 point : points) {
      Frames(1);
      Input::Move(0, point);
    }
    Input::Release(0, points.back());
    Frames(2);
  }

  /// A dialog whose close button, at the returned point, destroys it, over a button that fills the screen.
  Vec2 DialogOverAButton() {
    // Dialog comes after Under and so lies in front. Close and Under share the centre of the
    // screen, so one point hits first the one and then the other.
    Node& canvas = Screen(R"(
      <node name="Under" stretch="all"><Button/></node>
      <node name="Dialog" size="200"><Shape/><node name="Close" size="100"><Button/></node></node>)");
    canvas.At("Dialog/Close").Require<Button>().onClick.Connect(canvas, [&canvas] { canvas.At("Dialog").Destroy(); });
    return canvas.WorldRect().Center();
  }

  /// A hub whose button, at the returned point, opens a page `frames` frames after its tap. The page lies in a layer
  /// of screens over the hub, and has a button that can be dragged under the hub's button.
  Vec2 ButtonThatOpensAPage(int frames = 0);

  // Names in the order of the clicks. Tests that go on after a check empty it with std::exchange.
  std::vector<std::string> clicks;
};

struct DragRecorder : Component, DragListener {
  // Measured from where the finger was pressed, not from the last event, so the entries are
  // distances from the start and don't add up.
  void OnDrag(const PointerEvent& event) override { ways.push_back(event.position - event.pressPosition); }
  std::vector<Vec2> ways;
};

Vec2 UiTest::ButtonThatOpensAPage(int frames) {
  // The name must be known before Screen reads the XML that uses it.
  Runtime::Instance().components.Add<DragRecorder>("DragRecorder");
  Node& canvas = Screen(R"(
    <node name="Layer" stretch="all"><ScreenLayer/>
      <node name="Hub" stretch="all"><Shape/><node name="Opener" size="100"><Button/></node></node>
      <node name="Page" stretch="all" active="false">
        <Shape/><node name="Price" size="100"><Button/><DragRecorder/></node>
      </node>
    </node>)");
  Node& page = canvas.At("Layer/Page");
  canvas.At("Layer/Hub/Opener").Require<Button>().onClick.Connect(canvas, [&page, frames] {
    // With 0 the page opens inside the click itself, otherwise from a later frame.
    if (frames == 0) return page.SetActive(true);
    // The Probe sits on the layer, since the page is still inactive. The countdown meets zero once
    // and goes on below it, so the page is opened a single time.
    page.Parent()->Add<Probe>().eachFrame = [&page, countdown = frames]() mutable {
      if (--countdown == 0) page.SetActive(true);
    };
  });
  return canvas.WorldRect().Center();
}

TEST_F(UiTest, TheCanvasIs720WideAndAnchorsFollowEveryScreenShape) {
  Node& canvas = Screen(R"(
    <node name="Corner" anchor="top-right" pivot="top-right" at="-10 -20" size="100 50"/>
    <node name="Bar" stretch="x" anchor="bottom" pivot="bottom-left" inset="10 0 30 0" size="0 80"/>)");
  // The height follows from the width of 720: 2340 * 720 / 1080 = 1560 and 2048 * 720 / 1536 =
  // 960. The corner node then starts at x = 720 - 10 - 100 = 610 and y = height - 20 - 50, and the
  // bar runs from 10 to 720 - 30 = 690.
  for (const auto& [pixels, height] : {std::pair{glm::ivec2{1080, 2340}, 1560.0f}, {{1536, 2048}, 960}}) {
    Runtime::Instance().SetScreenSize(pixels);
    EXPECT_THAT(canvas.At("Corner").WorldRect().min, Near(Vec2(610, height - 70)));
    EXPECT_THAT(canvas.At("Bar").WorldRect().min, Near(Vec2(10, 0)));
    EXPECT_THAT(canvas.At("Bar").WorldRect().max, Near(Vec2(690, 80)));
  }
}

TEST_F(UiTest, TheGridSkipsInactiveChildrenAndFitsItsHeight) {
  Node& grid = Screen(R"(
    <node size="400 0" pivot="top"><GridLayout columns="2" cell="100 50" spacing="20 10" padding="5" fitHeight="true"/>
      <node/><node active="false"/><node/><node name="Third"/>
    </node>)")
                   .Child(0);
  // The inactive child takes no cell, so Third opens the second row. Two columns are 100 + 20 +
  // 100 = 220 wide and centred, which puts the first column's middle at -110 + 50 = -60. Its y is
  // 5 + 50 + 10 + 25 = 90 below the top, and the fitted height is 5 + 50 + 10 + 50 + 5 = 120.
  EXPECT_THAT(grid.At("Third").LocalPosition(), Near(Vec3(-60, -90, 0)));
  EXPECT_EQ(grid.Size().y, 120);
}

TEST_F(UiTest, TextWrapsBeforePunctuationCanBeginALineAndShrinksToFit) {
  const Node& canvas = Screen(R"(
    <node size="125 0"><Text text="一二三四，五" size="30" wrap="true" lineSpacing="1"/></node>
    <node size="100 40"><Text text="一二三四" size="40" align="left"/></node>)");
  // Four characters of 30 fit into 125, but the comma would then begin the next line, so the
  // fourth goes down with it: 3 * 30 = 90 wide and two lines high.
  EXPECT_THAT(canvas.Child(0).Require<Text>().Bounds().Size(), Near(Vec2(90, 60)));
  // Four characters of 40 need 160 and have 100, so the size shrinks to 25: the right edge is at
  // 50 and the top at 25 / 2.
  EXPECT_THAT(canvas.Child(1).Require<Text>().Bounds().max, Near(Vec2(50, 12.5)));
  // The line break has no glyph either, but isn't reported as missing.
  EXPECT_EQ(MissingGlyphs("关卡 24\n\U0001F697"), U"\U0001F697");
}

TEST_F(UiTest, ATapGoesToTheFrontBlockerOnly) {
  const Node& canvas = Screen(R"(
    <node name="Back" stretch="all"><Button/></node>
    <node name="Dead" at="-200 0" size="100"><Button interactable="false"/></node>
    <node at="200 0" size="100"><Shape blocksPointer="true"/></node>
    <node at="0 200" size="100"><CanvasGroup blocksPointer="false"/><node size="100"><Button/></node></node>
    <node at="0 -200" size="100"><Mask/><node name="Clipped" size="300 100"><Button/></node></node>
    <node name="Front" size="100"><Button/><node size="50"><Shape blocksPointer="true"/></node></node>)");
  // Points are offsets from the centre. Front gets the tap that lands on its child's shape; a
  // button that can't be used and a bare blocking shape both swallow theirs; a group that doesn't
  // block lets Back have it. Clipped reaches 150 to each side but its mask just 50, so the tap at
  // x = 100 falls through to Back.
  const std::pair<Vec2, std::vector<std::string>> cases[] = {
      {{0, 0}, {"Front"}},  {{-200, 0}, {}},          {{200, 0}, {}},
      {{0, 200}, {"Back"}}, {{0, -200}, {"Clipped"}}, {{100, -200}, {"Back"}},
  };
  for (const auto& [point, expected] : cases) {
    Stroke({canvas.WorldRect().Center() + point});
    EXPECT_EQ(std::exchange(clicks, {}), expected) << point.x << " " << point.y;
  }
  // Pressed on Front and lifted 260 higher, over Back: neither of them may click.
  Stroke({{360, 640}, {360, 900}});
  EXPECT_TRUE(clicks.empty()) << "released elsewhere";
}

TEST_F(UiTest, ATapThatClosesWhatItLandedOnSwallowsTheRestOfItsGesture) {
  const Vec2 middle = DialogOverAButton();

  Stroke({middle});
  EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Close"));
  // Under now lies open at this point, and must still get nothing from the second tap.
  Stroke({middle});
  EXPECT_TRUE(clicks.empty()) << "the second tap of a double tap";
  // A finger that lands in the moment after the close reaches nothing, not even the polled touches, until it lifts.
  Input::Press(0, middle);
  Frames(1);
  EXPECT_TRUE(Input::Touches().empty());
  // The finger is held until the moment is over. Its fate was settled when it landed, so waiting
  // doesn't bring it back.
  Frames(static_cast<int>(Input::kGestureSeconds * 60));
  EXPECT_TRUE(Input::Touches().empty());
  Input::Release(0, middle);
  Frames(1);
  EXPECT_TRUE(clicks.empty());

  // Past that moment taps go through again, and a double tap on what closes nothing is two taps.
  Stroke({middle});
  Stroke({middle});
  EXPECT_THAT(clicks, ElementsAre("Under", "Under"));
}

TEST_F(UiTest, ATapFarFromTheCloseIsTheNextMoveAndGoesThrough) {
  const Vec2 middle = DialogOverAButton();
  // The reach is a share of the screen's shorter side.
  const float reach = Input::kGestureReach * std::min(ScreenSize().x, ScreenSize().y);

  Stroke({middle});
  // Two beyond the reach, this press counts as a new tap; the next one, two within it, is still
  // swallowed. The far tap comes first, so it doesn't shorten the near one's wait.
  Stroke({middle + Vec2{reach + 2, 0}});
  Stroke({middle + Vec2{0, reach - 2}});
  EXPECT_THAT(clicks, ElementsAre("Close", "Under")) << "only the press within reach belongs to the double tap";
}

TEST_F(UiTest, ATapThatOpensAPageSwallowsTheRestOfItsGestureButNotTheNextTap) {
  const Vec2 middle = ButtonThatOpensAPage();

  Stroke({middle});
  Stroke({middle});
  EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Opener")) << "the second tap of a double tap";
  // Lets the moment run out, so that the same point now reaches the button on the opened page.
  Frames(static_cast<int>(Input::kGestureSeconds * 60));
  Stroke({middle});
  EXPECT_THAT(clicks, ElementsAre("Price")) << "a tap a moment later";
}

TEST_F(UiTest, ASwipeBegunAtOnceAfterAnOpeningTapGoesThroughFromWhereItLandedAndClicksNothing) {
  const Vec2 middle = ButtonThatOpensAPage();
  // Found while the page is still inactive.
  const auto& price = World::Instance().Root().At("Layer/Page/Price").Require<DragRecorder>();

  Stroke({middle});
  // Until it has gone as far as a drag, the finger may yet be the second tap: nothing sees it.
  Input::Press(0, middle);
  Frames(1);
  // One short of the threshold, so the press is still held back.
  Input::Move(0, middle + Vec2{Input::kDragThreshold - 1, 0});
  Frames(1);
  EXPECT_TRUE(Input::Touches().empty());
  Input::Move(0, middle + Vec2{40, 0});
  Frames(1);
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].position, middle) << "it lands where it was pressed";
  Input::Release(0, middle + Vec2{40, 0});
  Frames(2);
  // The one event carries the whole way of 40, since the held press is handed on from its first
  // point and not from where it was let through.
  EXPECT_THAT(price.ways, ElementsAre(Vec2(40, 0)));
  EXPECT_THAT(clicks, ElementsAre("Opener")) << "a swipe clicks nothing";
}

TEST_F(UiTest, ASwipeBegunAtOnceAfterAClosingTapGoesThrough) {
  const Vec2 middle = DialogOverAButton();
  const auto& under = World::Instance().Root().At("Under").Add<DragRecorder>();

  Stroke({middle});
  // The first step of 20 is already a drag, so the press is released to Under, and both positions
  // are reported from where it began.
  Stroke({middle, middle + Vec2{0, 20}, middle + Vec2{0, 60}});
  EXPECT_THAT(under.ways, ElementsAre(Vec2(0, 20), Vec2(0, 60)));
  EXPECT_THAT(clicks, ElementsAre("Close"));
}

// A button that stays in view, and opens and closes a menu beside it a few frames after its tap, as a load would.
TEST_F(UiTest, AMenuThatOpensAFewFramesAfterItsTapStillSwallowsTheSecondTap) {
  Node& canvas = Screen(R"(
    <node name="Layer" stretch="all"><ScreenLayer/>
      <node name="Hub" stretch="all"><Shape/><node name="Menu" size="100"><Button/></node></node>
      <node name="Items" at="0 300" size="200" active="false"><Shape/></node>
    </node>)");
  Node& items = canvas.At("Layer/Items");
  canvas.At("Layer/Hub/Menu").Require<Button>().onClick.Connect(canvas, [&items] {
    // The probe must sit on the parent, as the items are inactive and would get no frames. Each
    // click flips the menu, so a second tap that got through would close it again.
    items.Parent()->Add<Probe>().eachFrame = [&items, countdown = 3]() mutable {
      if (--countdown == 0) items.SetActive(!items.Active());
    };
  });
  const Vec2 middle = canvas.WorldRect().Center();

  Stroke({middle});
  // The second tap lands before the menu shows, and lifts after.
  Input::Press(0, middle);
  // Stroke ran two frames after its release, too few for the countdown of three, so this press
  // lands first; during these four the menu opens under way.
  Frames(4);
  Input::Release(0, middle);
  Frames(8);
  EXPECT_THAT(clicks, ElementsAre("Menu"));
  EXPECT_TRUE(items.Active());
}

TEST_F(UiTest, ADragBeginsAfterTenPixels) {
  // The Graphic is a component and so lands on the canvas node itself, next to the recorder.
  auto& recorder = Screen("<Graphic blocksPointer='true'/>").Add<DragRecorder>();
  Stroke({{100, 100}, {103, 100}, {109, 100}, {110, 100}, {104, 100}});
  // Moves of 3 and 9 are held back. At 10 the drag begins with its full length, and from then on
  // even a way of 4 is reported.
  EXPECT_THAT(recorder.ways, ElementsAre(Vec2(10, 0), Vec2(4, 0)));
}

TEST_F(UiTest, AListScrollsWithoutClickingCoastsAndComesToRestInside) {
  auto& list = Screen(R"(
    <node stretch="all"><ScrollView/>
      <node name="content" stretch="x" anchor="top" pivot="top" size="0 3000"><Button/></node>
    </node>)")
                   .Child(0)
                   .Require<ScrollView>();
  // Five units are less than a drag, so this is a click, and the only one: the next stroke moves
  // 60 and scrolls instead.
  Stroke({{300, 300}, {300, 305}});
  Stroke({{300, 300}, {300, 320}, {300, 340}, {300, 360}});
  EXPECT_THAT(clicks, ElementsAre("content"));
  Frames(300);
  // The finger moved 60, so the rest of the way is coasting.
  EXPECT_GT(list.Offset(), 200);

  Stroke({{300, 1200}, {300, 800}, {300, 400}, {300, 10}});
  // Pulled back past the start, the list hangs over its edge while it returns; 1 is the position
  // at the top.
  EXPECT_LT(list.Offset(), 0);
  Frames(120);
  EXPECT_EQ(list.NormalizedPosition(), 1);

  Input::Wheel({300, 300}, -100);
  Frames(1);
  // A huge turn of the wheel stops at the end: content height less screen height. The list uses up
  // the wheel, so no pinch shows among the touches.
  EXPECT_EQ(list.Offset(), 3000 - 1280);
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(UiTest, PollingSeesEveryPhaseOfAQuickTapAndTheWheelAsAPinch) {
  // Pressed and released before any frame has run; each phase must still get a frame of its own.
  Input::Press(0, {5, 5});
  Input::Release(0, {5, 5});
  for (const Touch::Phase phase : {Touch::Phase::Began, Touch::Phase::Ended}) {
    Frames(1);
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
  }

  // With no list to take it, the wheel becomes two touches that move apart. The loop collects
  // their distance until they are gone.
  Input::Wheel({300, 300}, 1);
  std::vector<float> spans;
  for (Frames(1); Input::Touches().size() == 2; Frames(1)) {
    spans.push_back(glm::distance(Input::Touches()[0].position, Input::Touches()[1].position));
  }
  ASSERT_FALSE(spans.empty());
  EXPECT_GT(spans.back(), spans.front());
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(UiTest, OneTabStaysOnAndASliderFollowsTheFinger) {
  Node& canvas = Screen(R"(<ToggleGroup/>
    <node name="A" at="-100 0" size="100"><Toggle on="true"/></node>
    <node name="B" at="100 0" size="100"><Toggle whenOn="Mark"/><node name="Mark"/></node>
    <node name="S" at="0 200" size="200 80"><Slider interactable="true" min="1" max="5" wholeNumbers="true"/></node>)");
  EXPECT_FALSE(canvas.At("Mark").Active());
  Stroke({{460, 640}});
  // A second tap on the tab that is on must not switch it off.
  Stroke({{460, 640}});
  EXPECT_FALSE(canvas.At("A").Require<Toggle>().IsOn());
  EXPECT_TRUE(canvas.At("Mark").Active());
  // The slider covers x from 260 to 460, so 405 is 0.725 of the way: 1 + 0.725 * 4 = 3.9, rounded
  // to 4. The finger ends above the slider's upper edge at 880, and is followed all the same.
  Stroke({{270, 840}, {405, 900}});
  EXPECT_EQ(canvas.At("S").Require<Slider>().Value(), 4);
}

TEST_F(UiTest, BehindACoverTheGameGetsNoTimeFramesOrPointers) {
  Node& canvas = Screen(R"(
    <node name="Game" stretch="all"><Button/><Probe/></node>
    <node name="Cover" size="100"><Button/></node>)");
  int frames = 0;
  canvas.At("Game").Require<Probe>().eachFrame = [&] { ++frames; };
  const double before = Time::Now();
  Runtime::Instance().SuspendBehind(canvas.At("Cover"));
  // Meant for Game, which is visible here beside the cover but suspended.
  Stroke({{10, 10}});
  Stroke({{360, 640}});
  EXPECT_EQ(Time::Now(), before);
  EXPECT_EQ(frames, 0);
  canvas.At("Cover").Destroy();
  // With the cover gone the same tap arrives, so Game was just held, not broken off.
  Stroke({{10, 10}});
  EXPECT_THAT(clicks, ElementsAre("Cover", "Game"));
}

TEST_F(UiTest, NoGlyphIsMissingFromTheFrameThatFillsTheAtlas) {
  Text& text = *Screen(R"(<node><Text text="小城挪车记" outline="4"/></node>)").GetAllBelow<Text>().front();
  DrawList list;
  PaintCanvases(list);
  const std::size_t whole = list.vertices.size();
  // Each size needs glyphs of its own, which fills the atlas along the way. The number of vertices
  // must stay that of the first painting; a smaller one would mean a glyph left out.
  for (text.size = 200; text.size < 240; ++text.size) {
    PaintCanvases(list);
    ASSERT_EQ(list.vertices.size(), whole) << "at size " << text.size;
  }
}

// A frame's new glyphs are found first and drawn together, some of them on other threads; the atlas must be just what
// drawing them one at a time makes, or texts would shift between runs.
TEST_F(UiTest, GlyphsDrawnTogetherLieWhereGlyphsDrawnOneAtATimeDo) {
  std::vector<std::tuple<char32_t, int, float>> asked;
  // Some characters come twice, so repeated requests are covered as well.
  for (const char32_t character : std::u32string_view(U"每日签到领取奖励金币 Ag，每日")) {
    for (const auto& [size, outline] : {std::pair{28, 0.0f}, {28, 2.5f}, {57, 0.0f}, {57, 4.0f}}) {
      asked.emplace_back(character, size, outline);
    }
  }
  GlyphCache alone;
  for (const auto& [character, size, outline] : asked) alone.Get(character, size, outline);

  Workers workers(3);
  // Once with three workers and once with no pool; the result must not depend on which thread
  // finishes first.
  for (Workers* pool : {&workers, static_cast<Workers*>(nullptr)}) {
    GlyphCache together;
    // While noting, Get just records what is asked for and returns an empty glyph. Noting must end
    // before the drawing, so that the calls of Get further down return real places.
    together.Note(true);
    for (const auto& [character, size, outline] : asked) {
      EXPECT_TRUE(together.Get(character, size, outline).area.Empty());
    }
    together.Note(false);
    EXPECT_TRUE(together.DrawNoted(pool));
    // The list is used up by the first call, so the second has nothing to draw and says so.
    EXPECT_FALSE(together.DrawNoted(pool));
    EXPECT_TRUE(together.Atlas().pixels == alone.Atlas().pixels);
    for (const auto& [character, size, outline] : asked) {
      const GlyphCache::Glyph& mine = together.Get(character, size, outline);
      const GlyphCache::Glyph& theirs = alone.Get(character, size, outline);
      EXPECT_TRUE(mine.area == theirs.area && mine.uv == theirs.uv) << static_cast<int>(character);
    }
  }
}

}  // namespace
}  // namespace Quarvel
