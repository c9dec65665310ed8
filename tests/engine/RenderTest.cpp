// What the renderer puts into pixels.
#include "EngineTest.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"

namespace Quarvel {
namespace {

using Rgb = glm::ivec3;

constexpr Rgb kGround{0x80, 0x80, 0x80};
constexpr Rgb kRed{255, 0, 0};

MATCHER_P(Looks, expected, testing::PrintToString(std::array{expected.r, expected.g, expected.b})) {
  *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
  // Each channel may be off by 4 of 255, for rounding on the way through the graphics driver.
  // Alpha is not compared.
  return glm::all(glm::lessThanEqual(glm::abs(arg - expected), Rgb{4}));
}

// Counts pixels that differ visibly, over all four channels: 4 in each is a distance of exactly 8
// and does not count, while 9 in a single one does. Both bitmaps must have the same size.
int Differences(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) count += glm::distance(Vec4{a.pixels[i]}, Vec4{b.pixels[i]}) > 8;
  return count;
}

class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    UseFixtures(".");
    StartEmpty();
    Runtime::Instance().SetScreenSize({360, 640});
  }

  /// Grey ground seen from straight above, with the sun shining towards +x at 45 degrees.
  Node& OnGround(std::string_view things) {
    // The camera looks straight down from a height of 40, so +x runs right in the picture and +z
    // runs up.
    return Make(fmt::format(R"(<node>
      <node at="0 40 0" rot="90 0 0"><Camera/></node>
      <node rot="45 90 0"><Sun color="#666666" sky="#B0B0B0"/></node>
      <node scale="100 1 100"><Mesh><quad color="#808080"/></Mesh></node>{}</node>)",
                            things));
  }

  Bitmap Draw() {
    Frames(1);
    renderer.Draw();
    return renderer.ReadBack();
  }

  // Draws a new frame each time, so a test sees the effect of what it changed just before. A
  // camera must exist.
  Rgb ColorAt(Vec3 world) {
    const Bitmap picture = Draw();
    const glm::ivec2 pixel = Camera::Main()->WorldToScreen(world);
    // Screen positions count from the bottom and bitmap rows from the top: with 640 rows, y 0 is
    // row 639.
    return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
  }

  // The context comes first, since the renderer needs it both when made and when destroyed.
  GlContext context;
  Renderer renderer;
};

TEST_F(RenderTest, XRunsRightAndZAwayAndMirroredMeshesKeepTheirOutside) {
  // A negative scale turns the triangles' winding round. Were that not allowed for, the box would
  // show its inside.
  OnGround(R"(<node at="4 0 8" scale="-2 2 2"><Mesh><box on="0" color="#FF0000"/></Mesh></node>)");
  const Bitmap picture = Draw();
  EXPECT_THAT(Rgb{picture.At(261, 157)}, Looks(kRed));
  // The same distance to the left of the middle, 180 - 81 instead of 180 + 81. Red here would mean
  // that x runs the wrong way.
  EXPECT_THAT(Rgb{picture.At(99, 157)}, Looks(kGround));
}

TEST_F(RenderTest, AResolutionScaleDrawsTheSceneSmallerAndStretchesItOverTheScreen) {
  OnGround(R"(<node at="4 0 8" scale="-2 2 2"><Mesh><box on="0" color="#FF0000"/></Mesh></node>)");
  const Bitmap sharp = Draw();
  EXPECT_EQ(renderer.Stats().scenePixels, glm::ivec2(360, 640));
  Runtime::Instance().resolutionScale = 0.5f;
  const Bitmap soft = Draw();
  EXPECT_EQ(renderer.Stats().scenePixels, glm::ivec2(180, 320));
  ASSERT_EQ(soft.size, sharp.size);
  EXPECT_THAT(Rgb{soft.At(261, 157)}, Looks(kRed));
  EXPECT_THAT(Rgb{soft.At(99, 157)}, Looks(kGround));
  const int softened = Differences(sharp, soft);
  EXPECT_GT(softened, 0) << "the edges are softer";
  // At most 2% of the 230,400 pixels, which is about what the outlines take up.
  EXPECT_LT(softened, std::ssize(sharp.pixels) / 50);
}

TEST_F(RenderTest, ShadowsFallAwayFromTheSunAndCanBeSwitchedOff) {
  Mesh& slab =
      OnGround(R"(<node name="Slab" at="0 4 0"><Mesh><box size="2 0.2 2"/></Mesh></node>)").At("Slab").Require<Mesh>();
  // At 45 degrees, a slab 4 units up throws its shadow 4 units along +x. Only the sky lights the
  // ground there: 128 * 176 / 255 = 88. Multiplying comes first, as 176 / 255 alone would be 0 in
  // whole numbers.
  EXPECT_THAT(ColorAt({4, 0, 0}), Looks(kGround * 0xB0 / 255));
  EXPECT_THAT(ColorAt({-4, 0, 0}), Looks(kGround));
  EXPECT_THAT(ColorAt({0, 4, 0}), Looks(Rgb{255}));

  // The sun's switch and the mesh's own are tried in turn. Each is also switched back on, so a
  // shadow map kept from the frame before must not be shown in either direction.
  for (bool* on : {&Sun::First()->shadows, &slab.castShadow}) {
    *on = false;
    EXPECT_THAT(ColorAt({4, 0, 0}), Looks(kGround));
    *on = true;
    EXPECT_THAT(ColorAt({4, 0, 0}), Looks(kGround * 0xB0 / 255));
  }
}

TEST_F(RenderTest, PaintColoursOnlyThePaintedShapesAndOpacityLetsTheGroundThrough) {
  WriteAsset("Red.xml", R"(<material color="#FF0000"/>)");
  Mesh& mesh = OnGround(R"(<node name="Tiles" at="0 0.02 0"><Mesh><group glow="1">
      <quad color="paint"/>
      <quad at="2 0 0" color="paint*0.5"/>
      <quad at="4 0 0" color="paint" paint="#0000FF"/></group></Mesh></node>)")
                   .At("Tiles")
                   .Require<Mesh>();
  // Without a material, paint is white.
  EXPECT_THAT(ColorAt({0, 0, 0}), Looks(Rgb{255}));
  mesh.SetMaterial(Assets::Load<Material>("Red"));
  EXPECT_THAT(ColorAt({0, 0, 0}), Looks(kRed));
  EXPECT_THAT(ColorAt({2, 0, 0}), Looks(kRed / 2));
  // A shape with its own paint keeps it, whatever the mesh's material.
  EXPECT_THAT(ColorAt({4, 0, 0}), Looks(Rgb{0, 0, 255}));
  mesh.opacity = 0.5f;
  // Half red over grey is (191, 64, 64). The second frame must match: blending again over the
  // picture kept from the first would give (223, 32, 32).
  for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(ColorAt({0, 0, 0}), Looks((kRed + kGround) / 2));
}

TEST_F(RenderTest, MarkingsStayOnTopOfWideGroundSeenFromAfar) {
  // The marking lies only 0.01 above the ground, and the camera is more than 150 units away, so
  // this fails if depth is too coarse to tell the two apart.
  OnGround(R"(<node at="0 0.01 0" scale="40 1 135"><Mesh><quad color="#FF0000" glow="1"/></Mesh></node>)");
  Camera::Main()->GetNode().SetPosition({0, 130, -88});
  Camera::Main()->GetNode().SetLocalEuler({56, -8, 0});
  for (const float z : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f, 60.0f}) EXPECT_THAT(ColorAt({0, 0, z}), Looks(kRed)) << z;
}

TEST_F(RenderTest, ParticlesShowUnlessAMeshHidesThem) {
  Node& set = OnGround(R"(
      <node name="Roof" at="8 2 0"><Mesh castShadow="false"><quad size="2" color="#0000FF" glow="1"/></Mesh></node>
      <node at="0 1 0"><Particles burst="1" life="9" size="1" colors="#FF0000"/></node>)");
  EXPECT_THAT(ColorAt({0, 1, 0}), Looks(kRed));
  // The roof moves between the camera and the particle, which is still alive, so only depth
  // decides which of them shows.
  set.At("Roof").SetPosition({0, 2, 0});
  EXPECT_THAT(ColorAt({0, 1, 0}), Looks(Rgb{0, 0, 255}));
}

TEST_F(RenderTest, ScreensLieOverTheSceneBlendedClippedAndGreyed) {
  OnGround(R"(<node><Canvas/>
      <node stretch="all"><Shape color="black/0.5"/></node>
      <node anchor="top" size="200 200"><Mask/><node size="400 400"><Shape color="#FF0000"/></node></node>
      <node anchor="bottom-left" size="200 200"><Image sprite="particles/flake" color="#FF0000" grey="true"/></node>
    </node>)");
  const Bitmap picture = Draw();
  EXPECT_THAT(Rgb{picture.At(180, 25)}, Looks(kRed));
  // The red shape is larger than its mask. Just below the mask the half-dimmed ground has to show.
  EXPECT_THAT(Rgb{picture.At(180, 75)}, Looks(kGround / 2));
  // Pure red turned grey by the usual weight for red: 0.299 * 255 = 76.
  EXPECT_THAT(Rgb{picture.At(10, 630)}, Looks(Rgb{76}));
}

TEST_F(RenderTest, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingItAll) {
  for (const bool fxaa : {false, true}) {
    Node& lot = Instantiate("showcase/Lot", World::Instance().Scene());
    if (fxaa) Camera::Main()->GetNode().Add<Fxaa>();
    const std::vector<Node*> cars = lot.At("Cars").Children();
    Node& smoke =
        Make(R"(<node at="0 2 0"><Particles look="ball" rate="20" speed="3" cone="60" alphaOverLife="1 1 0"/></node>)");
    // The first drawing fills the renderer's kept picture, which the frames in the loop then
    // patch.
    Draw();
    // Six cars drive off; three of them stop for long enough to count as at rest, and one of those then goes.
    for (int frame = 0; frame < 64; ++frame) {
      // Cars 0, 5, 10, 15, 20 and 25 move for eight frames, and then only the first three go on.
      // Car 25 has rested for 52 frames when it is destroyed, and is not touched afterwards.
      for (std::size_t i = 0; i < (frame < 8 ? 6u : 3u); ++i)
        cars[i * 5]->SetPosition(cars[i * 5]->Position() + Vec3{0.06f, 0, -0.1f});
      // Paint, opacity and activity change on cars that never move, so a renderer that watched
      // positions alone would leave them as they were.
      if (frame == 20) cars[1]->Require<Mesh>().paint = kBlack;
      if (frame == 30) cars[2]->Require<Mesh>().opacity = 0.5f;
      if (frame == 40) cars[3]->SetActive(false);
      if (frame == 60) cars[25]->Destroy();
      Frames(1);
      renderer.Draw();
    }
    const Bitmap patched = renderer.ReadBack();
    // A new renderer has nothing to reuse and draws everything. No frame passes in between, so
    // both show the same moment.
    Renderer fresh;
    fresh.Draw();
    EXPECT_LT(Differences(patched, fresh.ReadBack()), 5) << "fxaa " << fxaa;
    lot.Destroy();
    smoke.Destroy();
  }
}

TEST_F(RenderTest, ACrowdedLotKeepsToItsBudgetAndWhatRestsIsNotDrawnAgain) {
  Node& lot = Make(R"(<use template="showcase/Lot" columns="5" rows="14"/>)");
  // A reference, so it shows the latest drawing each time it is read.
  const RenderStats& stats = renderer.Stats();
  Draw();
  EXPECT_LT(stats.DrawCalls(), 30);
  // Five columns of fourteen rows are 70 cars. The lower bound makes sure that they really are
  // drawn, so that the upper one means something.
  EXPECT_GT(stats.scene.triangles, 70 * 300);
  EXPECT_LT(stats.scene.triangles, 60'000);
  Draw();
  // Nothing has moved since the last frame, so the kept picture is used as it is.
  EXPECT_EQ(stats.DrawCalls(), 0);

  Node& car = lot.At("Cars").Child(30);
  for (int frame = 0; frame < 2; ++frame) {
    car.SetPosition(car.Position() + kRight * 0.1f);
    Draw();
  }
  // Only the moving car may be drawn into the shadow map again, not the other 69.
  EXPECT_LT(stats.shadow.triangles, 400);
  EXPECT_LT(stats.scene.triangles, 10'000);

  Camera::Main()->GetNode().Rotate({0, 180, 0});
  Draw();
  // The camera now looks away from the lot, so almost everything has to be left out.
  EXPECT_LT(stats.scene.triangles, 10);
}

// Frames without a camera make the renderer ready for the next scene. That must not show: neither on the screens
// drawn meanwhile, nor as what the scene before left in the kept targets and shadow map. The second scene has the
// first one's casters' bounds, and so needs the same shadow map, but only two specks mark the right slab's corners.
TEST_F(RenderTest, FramesWithoutACameraLeaveNoTraceOnWhatIsDrawnNext) {
  const auto drawnAfresh = [] {
    Renderer fresh;
    fresh.Draw();
    return fresh.ReadBack();
  };
  constexpr std::string_view kLeft = R"(<node at="-5 4 0"><Mesh><box size="6 0.2 6"/></Mesh></node>)";
  constexpr std::string_view kRight = R"(<node at="5 4 0"><Mesh><box size="6 0.2 6"/></Mesh></node>)";
  // The first speck fills the slab's upper corner at (8, 4.1, 3) and the second its lower one at
  // (2, 3.9, -3), so the bounds are equal although nearly all of the slab is gone.
  constexpr std::string_view kSpecks = R"(<node at="7.95 4.05 2.95"><Mesh><box size="0.1"/></Mesh></node>
      <node at="2.05 3.95 -2.95"><Mesh><box size="0.1"/></Mesh></node>)";

  Node& screen = Make(R"(<node><Canvas/><node anchor="top" size="200 200"><Shape color="#FF0000"/></node></node>)");
  for (int frame = 0; frame < 20; ++frame) Draw();
  EXPECT_EQ(Differences(Draw(), drawnAfresh()), 0);
  screen.Destroy();

  for (const std::string_view right : {kRight, kSpecks}) {
    Node& scene = OnGround(fmt::format("{}{}", kLeft, right));
    EXPECT_EQ(Differences(Draw(), drawnAfresh()), 0) << right;
    scene.Destroy();
    // With the scene destroyed there is no camera, so this is the frame in between that must leave
    // no trace.
    Draw();
  }
}

TEST_F(RenderTest, ScenesLeaveNoGlObjectsBehind) {
  const auto showAndLeave = [&] {
    Node& scene = Instantiate(Assets::Load<Template>("showcase/Showcase"), World::Instance().Scene());
    Draw();
    const int shown = Renderer::LiveGlObjects();
    scene.Destroy();
    Draw();
    // Makes sure that the scene had objects of its own to release. Otherwise the comparison with
    // the starting count would prove little.
    EXPECT_LT(Renderer::LiveGlObjects(), shown);
    return Renderer::LiveGlObjects();
  };
  // A plain scene is shown and left first, so that what the renderer makes once and keeps is
  // already in the count.
  Node& bare = Make("<node><Camera/></node>");
  Draw();
  bare.Destroy();
  Draw();
  const int before = Renderer::LiveGlObjects();
  // The second round catches anything that grows with each visit.
  for (int round = 0; round < 2; ++round) EXPECT_EQ(showAndLeave(), before);
}

}  // namespace
}  // namespace Quarvel
