// Models, cameras and particles: everything about drawing that needs no GL.
#include <numbers>

#include "EngineTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"

namespace Quarvel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float kPi = std::numbers::pi_v<float>;

class ModelTest : public EngineTest {
 protected:
  // Wraps the shapes in a node with one Mesh, loads it through Make and hands out the Mesh's
  // geometry. The shared pointer keeps the triangles alive on their own, so a test may hold them
  // without the node.
  std::shared_ptr<const Geometry> Build(std::string_view shapes) {
    return Make(fmt::format("<node><Mesh>{}</Mesh></node>", shapes)).Require<Mesh>().GetGeometry();
  }

  Particles& Emitter(std::string_view fields) {
    return Make(fmt::format("<node><Particles {}/></node>", fields)).Require<Particles>();
  }
};

struct Measured {
  float volume = 0;
  float area = 0;
  /// Zero for a closed surface.
  Vec3 opening{0};
  // Counts corners, not triangles, so one triangle can add up to three.
  int normalsFacingAway = 0;
};

// Sums over the triangles, which must be indexed in threes. Half the cross product of two edges is
// a vector as long as the triangle's area, pointing where its winding faces. A third of its dot
// product with a corner is the signed volume of the tetrahedron to the origin. Over a closed
// surface these add up to the volume, wherever the solid lies, and would be negative if it were
// wound inside out.
Measured Measure(const Geometry& geometry) {
  Measured measured;
  for (int i = 0; i < geometry.TriangleCount() * 3; i += 3) {
    const auto corner = [&](int k) { return geometry.vertices[geometry.indices[i + k]]; };
    const Vec3 a = corner(0).position, facing = glm::cross(corner(1).position - a, corner(2).position - a) / 2.0f;
    measured.volume += glm::dot(a, facing) / 3;
    measured.area += glm::length(facing);
    measured.opening += facing;
    // A normal at right angles to its triangle counts as wrong too, and so does every corner of a
    // triangle without area, because the dot product is then 0.
    for (int k = 0; k < 3; ++k) measured.normalsFacingAway += glm::dot(corner(k).normal, facing) <= 0;
  }
  return measured;
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndHoldTheirVolume) {
  // The volumes are worked out by hand. The mirrored box stands four times, and the group's scale
  // doubles each unit cube: 8. The lathe with the pit is a cylinder of 8 pi less a hole of pi. The
  // U-shaped outline covers 6 - 1 = 5, times a depth of 2. Two lathes have the same points in
  // opposite order, and both must still face outwards.
  const std::pair<std::string_view, float> solids[] = {
      {R"(<box size="1 2 3"/>)", 6},
      {R"(<box size="2" round="1" steps="16"/>)", 4 * kPi / 3},
      {R"(<box size="2 1 2" corner="1" steps="16"/>)", kPi},
      {R"(<box size="2 3 2" taper="0" shift="0.5 0"/>)", 4},
      {R"(<group scale="-1 2 1"><box at="2 0 0" rot="10 20 30" mirror="x z"/></group>)", 8},
      {R"(<cylinder axis="x" radius="1" height="2" segments="64"/>)", 2 * kPi},
      {R"(<cone axis="-z" radius="1" height="3" segments="64"/>)", kPi},
      {R"(<sphere size="2 4 6" segments="64"/>)", 8 * kPi},
      {R"(<dome radius="1" segments="64" flat="true"/>)", 2 * kPi / 3},
      {R"(<torus radius="2" thickness="1" segments="64" sides="48"/>)", kPi * kPi},
      {R"(<lathe points="1 0, 1 1, 0 4" segments="64"/>)", 2 * kPi},
      {R"(<lathe points="0 4, 1 1, 1 0" segments="64"/>)", 2 * kPi},
      {R"(<lathe points="2 0, 2 2, 1 2, 1 1, 0 1" segments="64"/>)", 7 * kPi},
      {R"(<extrude axis="z" depth="2" points="0 0, 3 0, 3 2, 2 2, 2 1, 1 1, 1 2, 0 2"/>)", 10},
      {R"(<extrude depth="2" round="0.02" points="0 2, 1 2, 1 1, 2 1, 2 2, 3 2, 3 0, 1 0, 0 0"/>)", 10},
  };
  for (const auto& [shape, volume] : solids) {
    SCOPED_TRACE(shape);
    const Measured measured = Measure(*Build(shape));
    // One percent leaves room for round shapes made of flat pieces: a regular polygon with 64
    // corners has about 0.16% less area than the circle around it.
    EXPECT_NEAR(measured.volume, volume, volume * 0.01f);
    EXPECT_THAT(measured.opening, Near(Vec3{0}));
    EXPECT_EQ(measured.normalsFacingAway, 0);
  }
}

TEST_F(ModelTest, FlatShapesFaceAlongTheirAxisAndCastNoShadow) {
  // Each vector is the facing direction times the area. The ring is a quarter of pi * (4 - 1),
  // which is 0.75 pi, and faces up although its angles run backwards. The polygon has a dent at 1
  // 1, which leaves an area of 1.
  const std::pair<std::string_view, Vec3> sheets[] = {
      {R"(<quad axis="-z" size="2 3"/>)", {0, 0, -6}},
      {R"(<disc axis="x" radius="1" segments="128"/>)", {kPi, 0, 0}},
      {R"(<ring radius="2" inner="1" from="90" to="0" segments="32"/>)", {0, 0.75f * kPi, 0}},
      {R"(<polygon points="0 0, 2 1, 0 2, 1 1"/>)", {0, 1, 0}},
  };
  for (const auto& [shape, facing] : sheets) {
    SCOPED_TRACE(shape);
    const auto geometry = Build(shape);
    EXPECT_LT(glm::distance(Measure(*geometry).opening, facing), 0.01f);
    // Triangles facing opposite ways would cancel in the opening but still add to the area, so the
    // two agree only if all face the same way.
    EXPECT_NEAR(Measure(*geometry).area, glm::length(facing), 0.01f);
    EXPECT_TRUE(geometry->casting.empty());
  }
}

TEST_F(ModelTest, ShapesLieWhereTheGuideSays) {
  // These pin down conventions: "on" gives the lowest point of a shape, not its centre, and ring
  // angles start at +z and turn towards +x, so 90 to 180 lies between +x and -z. In the group, the
  // boxes at z 3 and -3 reach to 3.5, and the turn lays them along x: 10 - 3.5 to 10 + 3.5.
  const std::pair<std::string_view, Bounds> places[] = {
      {R"(<sphere on="1 2 3" radius="1" segments="8"/>)", {{0, 2, 2}, {2, 4, 4}}},
      {R"(<extrude axis="x" depth="2" points="0 0, 5 0, 5 3"/>)", {{-1, 0, 0}, {1, 3, 5}}},
      {R"(<ring radius="2" inner="1" from="90" to="180"/>)", {{0, 0, -2}, {2, 0, 0}}},
      {R"(<group at="10 0 0" rot="0 90 0"><box at="0 0 3" mirror="z"/></group>)",
       {{6.5f, -0.5f, -0.5f}, {13.5f, 0.5f, 0.5f}}},
  };
  for (const auto& [shape, bounds] : places) {
    SCOPED_TRACE(shape);
    EXPECT_THAT(Build(shape)->bounds.min, Near(bounds.min));
    EXPECT_THAT(Build(shape)->bounds.max, Near(bounds.max));
  }
}

TEST_F(ModelTest, EqualShapesShareTheirTriangles) {
  const auto rounded = Build(R"(<box round="0.1"/>)");
  // Six faces and twelve edge strips of two triangles each, and eight corners of one, make 12 + 24
  // + 8.
  EXPECT_EQ(rounded->TriangleCount(), 44);
  // Shared pointers compare by address, so this asks for the very same object and not merely for
  // equal triangles.
  EXPECT_EQ(Build(R"(<box round="0.1"/>)"), rounded);
  EXPECT_NE(Build(R"(<box round="0.2"/>)"), rounded);
}

TEST_F(ModelTest, FaultsAreFoundOnLoadingAndNameTheirLine) {
  for (const std::string_view shape :
       {"<blob/>", R"(<box radius="1"/>)", R"(<box mirror="w"/>)", R"(<box color="red/0.5"/>)", "<box><box/></box>",
        R"(<sphere segments="2"/>)", R"(<extrude points="0 0, 1 1, 2"/>)", R"(<lathe points="-1 0, 1 1"/>)"}) {
    // The two line breaks put the shape on the third line, which the message has to name. Make
    // itself must throw, before anything asks for the geometry.
    EXPECT_THAT([&] { Make(fmt::format("<node><Mesh>\n\n{}</Mesh></node>", shape)); },
                ThrowsMessage<AssetError>(HasSubstr(".xml:3")))
        << shape;
  }
}

TEST_F(ModelTest, TheCameraMapsPointsToTheScreenAndBack) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Node& node = Make(R"(<node at="0 0 -10"><Camera fov="90"/></node>)");
  const Camera& camera = *Camera::Main();
  // With 90 degrees of view, 10 units away, half the screen's height spans 10 units. So y 5 lies
  // three quarters up, 960 of 1280, and x 2.8125 of 5.625 three quarters across, 540 of 720. The
  // third number is the distance.
  EXPECT_THAT(camera.WorldToScreen({2.8125f, 5, 0}), Near(Vec3{540, 960, 10}));

  node.SetLocalEuler({56, -8, 0.4f});
  const Ray ray = camera.ScreenPointToRay({180, 1024});
  // Pixel 180 of 720 is 0.25 and 1024 of 1280 is 0.8. A point far along the ray must come back to
  // the same place, whichever way the camera is turned.
  EXPECT_THAT(Vec2{camera.WorldToViewport(ray.origin + ray.direction * 40.0f)}, Near(Vec2{0.25f, 0.8f}));
  node.Destroy();
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(ModelTest, ABurstFliesFallsAndEndsAndCanBePlayedAgain) {
  Particles& burst = Emitter(R"(autoPlay="false" loop="false" burst="5" life="1.5" speed="10" gravity="8")");
  Frames(5);
  EXPECT_FALSE(burst.Playing());
  for (int round = 0; round < 2; ++round) {
    burst.Play();
    Frames(60);
    ASSERT_EQ(burst.Live().size(), 5u);
    // After one second, 10 * 1 - 8 * 1 / 2 = 6 units up. In the second round this also shows that
    // Play starts afresh, with five particles and a new clock.
    EXPECT_THAT(burst.Live()[0].position, Near(Vec3{0, 6, 0}));
    // 95 frames in all, past the 90 that a life of 1.5 seconds lasts.
    Frames(35);
    EXPECT_FALSE(burst.Playing());
  }
}

TEST_F(ModelTest, ATrailIsEvenStaysBehindAndDiesOutWhenStopped) {
  // A copy of the shared generator. Both must give the same next number at the end, which shows
  // that the trail took none from it.
  Random untouched = Rng();
  Particles& trail = Emitter(R"(rate="240" life="1")");
  Frames(1);
  // Drops what was emitted while the emitter stood still, so that the trail begins with the first
  // move.
  trail.Clear();
  for (int frame = 1; frame <= 10; ++frame) {
    trail.GetNode().SetPosition(kForward * static_cast<float>(frame));
    Frames(1);
  }
  const std::vector<Particles::Particle> live = trail.Live();
  ASSERT_NEAR(live.size(), 40, 1);
  // 240 a second are four a frame, and the node moves one unit a frame: 0.25 apart. Four particles
  // dropped together at each frame's end would fail here.
  for (std::size_t i = 1; i < live.size(); ++i) EXPECT_NEAR(live[i].position.z - live[i - 1].position.z, 0.25f, 0.01f);

  trail.Stop();
  // The oldest particle is now about 40 frames old and lives for 60, so none may be missing yet.
  // The 32 frames after that outlast the youngest.
  Frames(30);
  EXPECT_EQ(trail.Live().size(), live.size());
  Frames(32);
  EXPECT_FALSE(trail.Playing());
  EXPECT_EQ(Rng().Next(), untouched.Next());
}

TEST_F(ModelTest, PrewarmedSnowIsThereAtOnceAndStandsStillInAPause) {
  const Particles& snow = Emitter(R"(rate="50" life="4" prewarm="true" box="10 0 10" gravity="1")");
  Frames(1);
  // 50 a second for 4 seconds is the steady number, there after one frame instead of after four
  // seconds.
  EXPECT_NEAR(snow.Live().size(), 200, 2);
  const Vec3 before = snow.Live()[0].position;
  Time::SetScale(0);
  Frames(10);
  EXPECT_EQ(snow.Live()[0].position, before);
}

}  // namespace
}  // namespace Quarvel
