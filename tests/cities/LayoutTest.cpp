// Checks the cities as the game loads them: the real tables, the real meshes and the real colliders.
#include <glm/gtx/intersect.hpp>

#include "core/ResAddressList.h"
#include "engine/assets/Attributes.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "save/CityTables.h"
#include "support/GameTest.h"

namespace Quarvel {
namespace {

constexpr float kSlotHeight = 0.1f;
constexpr float kFirstDistance = 40, kWidestDistance = 60;
constexpr glm::ivec2 kScreens[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};

// The tables' Y is the world's z; the world's y is the height.
Vec3 SlotOf(const BuildData& building) { return {building.buildPosX, kSlotHeight, building.buildPosY}; }

// Stage 0 is the empty plot, whose model goes by the lock type; the later stages go by the
// building type. Type 31 at stage 2 is PackBuild31_2.
std::string StageName(const BuildData& building, int stage) {
  return stage == 0 ? fmt::format("PackUnlockFloor_{}", building.buildLockType)
                    : fmt::format("PackBuild{}_{}", building.buildType, stage);
}

Bounds BoundsOf(Node& node) { return node.Require<Mesh>().WorldBounds(); }

// Seen from above: the y of the result is the world's z.
Rect Footprint(const Bounds& bounds) { return {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}}; }

/// The height of the first surface under a point; far below the ground where there is none.
float SurfaceUnder(const Geometry& ground, Vec3 point) {
  // Low enough to fail every lower limit in these tests, so a missing surface cannot pass for
  // ground where ground is required.
  float height = -100;
  for (const Geometry::Cluster& cluster : ground.visible) {
    if (!Footprint(cluster.bounds).Contains({point.x, point.z})) continue;
    for (std::uint32_t i = cluster.firstIndex; i < cluster.firstIndex + cluster.indexCount; i += 3) {
      const auto corner = [&](int k) { return ground.vertices[ground.indices[i + k]].position; };
      Vec2 within;
      float drop = 0;
      // Triangles above the point give a negative drop and are passed over. The highest of the
      // rest is the first one met on the way down: from 0.5, drops of 0.48 and 0.6 give 0.02.
      if (glm::intersectRayTriangle(point, -kUp, corner(0), corner(1), corner(2), within, drop) && drop > 0) {
        height = std::max(height, point.y - drop);
      }
    }
  }
  return height;
}

/// Points half a unit apart along a row of Routes.xml, at the height of a person.
std::vector<Vec3> Along(const Element& route) {
  std::vector<float> numbers;
  Parse(*route.Find("points"), numbers);
  // A walk lists two numbers for each corner and the other routes three. The first is x and the
  // last z; the middle one of three is skipped.
  const std::size_t stride = route.tag == "walk" ? 2 : 3;
  const auto corner = [&](std::size_t i) { return Vec3{numbers[i], 1.2f, numbers[i + stride - 1]}; };
  std::vector<Vec3> points;
  for (std::size_t i = stride; i < numbers.size(); i += stride) {
    // Rounded up, so that points are never more than half a unit apart: a stretch of 1.3 gets 3
    // steps. Both ends are included, so an inner corner comes twice, which does no harm to the
    // checks.
    const int steps = std::ceil(glm::distance(corner(i - stride), corner(i)) * 2);
    for (int k = 0; k <= steps; ++k) points.push_back(glm::mix(corner(i - stride), corner(i), 1.0f * k / steps));
  }
  return points;
}

/// The parameter is the city.
class LayoutTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // The city is put together by hand from the tables, without its scene, so a test shows just the
  // models it needs. The buildings keep the order of the city's list, and front() is the first of
  // that list.
  void SetUp() override {
    StartEmpty();
    tables = CityTables::Load();
    for (const int id : tables.buildingsOfCity.at(GetParam())) buildings.push_back(tables.allBuildDataDic.at(id));
    m_manual = ResAddressList::Load("tables/manual");
    Instantiate("city/View", World::Instance().Scene());
  }

  // The model stays in the scene after the call, where it can still be hit and drawn; a test that
  // wants it out of the way has to deactivate it. An unlisted name throws, and so fails the test
  // by name.
  Node& Show(const std::string& name, Vec3 at = Vec3{0}) {
    const std::string* address = m_manual.Find(name);
    if (!address) throw std::runtime_error("tables/manual.xml does not list " + name);
    Node& node = Instantiate(*address, World::Instance().Scene());
    node.SetPosition(at);
    return node;
  }

  std::shared_ptr<const Geometry> ShowGround() {
    return Show(fmt::format("BuildInScene{}", GetParam())).Require<Mesh>().GetGeometry();
  }

  // The two marker nodes are opposite corners, lb with the smaller x and z and rt with the larger.
  Rect Range() {
    Node& range = Instantiate(fmt::format("city/built/Range{}", GetParam()), World::Instance().Scene());
    return Footprint({range.At("lb").Position(), range.At("rt").Position()});
  }

  // Backs the camera away from the focus along its own line of sight, so its angle stays and the
  // focus lands in the middle of the screen. The focus is taken at height 0, whatever its y.
  static void LookAt(Vec3 focus, float distance) {
    Node& camera = Camera::Main()->GetNode();
    camera.SetPosition(Vec3{focus.x, 0, focus.z} - camera.Forward() * distance);
  }

  // Only the nearest collider counts: where something without the tag stands in front of a
  // building, the result is null, as it is when nothing is hit.
  static Node* Tapped(Vec2 pixels) {
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pixels), 300);
    return hit && hit->collider->GetNode().tag == "Build" ? &hit->collider->GetNode() : nullptr;
  }

  CityTables tables;
  std::vector<BuildData> buildings;

 private:
  ResAddressList m_manual;
};

TEST_P(LayoutTest, HasItsBuildingsInAreasAndWithinTheCamerasRange) {
  constexpr std::size_t kBuildings[] = {56, 58, 68, 58}, kAreas[] = {6, 8, 6, 6};
  EXPECT_EQ(buildings.size(), kBuildings[GetParam() - 1]);
  std::map<int, Vec2> centers;
  for (const AreaData& area : tables.allAreaArrays) {
    if (area.cityId == GetParam()) centers[area.areaId] = {area.centerPosX, area.centerPosY};
  }
  EXPECT_EQ(centers.size(), kAreas[GetParam() - 1]);
  const Rect range = Range();
  for (const BuildData& building : buildings) {
    const Vec2 at{building.buildPosX, building.buildPosY};
    // Each building has to be nearer to the centre of its own area than to that of any other area
    // in the city.
    const auto nearest =
        std::ranges::min_element(centers, {}, [&](auto& area) { return glm::distance(area.second, at); });
    EXPECT_EQ(nearest->first, building.areaId) << building.id;
    EXPECT_TRUE(range.Contains(at)) << building.id;
  }
}

TEST_P(LayoutTest, CarsDriveOnAsphaltAndPeopleWalkOnPavementsWithNothingInTheirWay) {
  const std::shared_ptr<const Geometry> ground = ShowGround();
  // Routes may run on out of sight; beyond this margin their points are not checked.
  const Rect seen = Range().Grown(30);
  int checked = 0;
  const Element routes = Assets::LoadElements("city/Routes");
  for (const Element& route : routes.children.at(GetParam() - 1).children) {
    if (route.tag == "bird") continue;
    // Grass lies below 0, pavements at 0, asphalt and its paint from 0.02 to 0.04, and kerbs at 0.09.
    const Vec2 allowed = route.tag == "car" ? Vec2{0.015f, 0.045f} : Vec2{-0.005f, 0.095f};
    // The points start at 1.2, so anything lower that stands in the way is found in place of the
    // street: a box 0.5 high gives 0.5 and fails. The limits for walkers take in the asphalt too,
    // which lets them cross a road.
    for (const Vec3 point : Along(route)) {
      if (!seen.Contains({point.x, point.z})) continue;
      ++checked;
      ASSERT_THAT(SurfaceUnder(*ground, point), testing::AllOf(testing::Ge(allowed[0]), testing::Le(allowed[1])))
          << route.tag << " at " << point.x << ", " << point.z;
    }
  }
  // Points out of range are skipped, so without this the test could pass having checked next to
  // nothing.
  EXPECT_GT(checked, 1000);
}

TEST_P(LayoutTest, PlotsLieOnOpenGroundAndApart) {
  const std::shared_ptr<const Geometry> ground = ShowGround();
  std::vector<Rect> plots;
  for (const BuildData& building : buildings) {
    const Rect plot = Footprint(BoundsOf(Show(StageName(building, 0), SlotOf(building))));
    // Compared with the plots before it only, which covers each pair once.
    for (const Rect& other : plots) EXPECT_TRUE(plot.Intersection(other).Empty()) << building.id;
    plots.push_back(plot);
    // The outer quarter unit is left out, so a plot may touch a kerb or pavement with its edge.
    // The samples then lie half a unit apart: a plot from 0 to 3 is tested at 0.25, 0.75 and so on
    // up to 2.75.
    const Rect inner = plot.Grown(-0.25f);
    for (int column = 0; inner.min.x + 0.5f * column < plot.max.x; ++column) {
      for (int row = 0; inner.min.y + 0.5f * row < plot.max.y; ++row) {
        const Vec2 at = inner.min + 0.5f * Vec2{column, row};
        // Grass is the only ground below 0, so a pavement at 0 or asphalt at 0.02 under the plot
        // fails.
        ASSERT_LT(SurfaceUnder(*ground, {at.x, 0.5f, at.y}), -0.01f)
            << "building " << building.id << " at " << at.x << ", " << at.y;
      }
    }
  }
}

TEST_P(LayoutTest, EachStageGrowsWithinItsPlotAndHasItsPicture) {
  std::set<int> types;
  for (const BuildData& building : buildings) {
    const int type = building.buildType;
    // Buildings of one type share their models, so each type is measured once, at the origin.
    if (!types.insert(type).second) continue;
    const Rect plot = Footprint(BoundsOf(Show(StageName(building, 0)))).Grown(0.3f);
    Vec2 size{0};  // The volume of its bounds, and its triangles.
    for (int stage = 1; stage <= kBuildComplete; ++stage) {
      SCOPED_TRACE(fmt::format("{} {}", building.buildName, StageName(building, stage)));
      // Measures the named child alone, so that nothing else in the model counts towards its size.
      Node& rising = Show(StageName(building, stage)).At(fmt::format("build{}_{}", type, stage));
      const Rect footprint = Footprint(BoundsOf(rising));
      EXPECT_TRUE(plot.Contains(footprint.min) && plot.Contains(footprint.max));
      const Vec3 extent = BoundsOf(rising).Size();
      const Vec2 before = size;
      size = {extent.x * extent.y * extent.z, rising.Require<Mesh>().GetGeometry()->TriangleCount()};
      // A stage must beat the one before by a fifth in volume or in triangles; either will do.
      // Going from 1000 to 1300 triangles passes even if the bounds stay the same. The first stage
      // is compared with zero.
      EXPECT_TRUE(size[0] > before[0] * 1.2f || size[1] > before[1] * 1.2f);
      // The pictures lie in folders of thirty types, by whole division: type 31 at stage 2 is
      // slot_1/31_2.png.
      EXPECT_NO_THROW(Assets::Load<Sprite>(fmt::format(
          "Assets/Quarvel/GameRes/NormaleRes/UI/Build/buildings_thumbnail/slot_{}/{}_{}.png", type / 30, type, stage)));
    }
  }
  EXPECT_GE(types.size(), 18u);
}

TEST_P(LayoutTest, NoFinishedBuildingTakesTheTapsOfAPlotBehindIt) {
  std::vector<Node*> finished;
  finished.reserve(buildings.size());
  for (const BuildData& building : buildings) finished.push_back(&Show(StageName(building, 3), SlotOf(building)));
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    // One building at a time gives way to its empty plot while all the others stand finished
    // around it. It is put back afterwards, so that it can block the plots that follow.
    finished[i]->SetActive(false);
    Node& plot = Show(StageName(buildings[i], 0), SlotOf(buildings[i]));
    LookAt(SlotOf(buildings[i]), kFirstDistance);
    // Aims one unit above the plot's origin, and the first collider on that line must be the
    // plot's own.
    EXPECT_EQ(Tapped(Camera::Main()->WorldToScreen(plot.Position() + kUp)), &plot) << buildings[i].id;
    plot.SetActive(false);
    finished[i]->SetActive(true);
  }
}

TEST_P(LayoutTest, TheWidestViewShowsNoEdgeOfTheWorldAndKeepsToItsBudget) {
  const std::shared_ptr<const Geometry> ground = ShowGround();
  Show(fmt::format("CitySceneEnv{}", GetParam()));
  for (const BuildData& building : buildings) Show(StageName(building, 3), SlotOf(building));
  // A quarter of a tablet, the widest of the screens.
  const Vec2 screen{384, 512};
  Drive().Resize(screen);
  const Rect range = Range();
  for (int i = 0; i < 9; ++i) {
    // Three by three points, from one corner of the range to the other: i = 5 gives column 2 and
    // row 1, which is the far edge in x and the middle in z.
    const Vec2 focus = glm::mix(range.min, range.max, Vec2{i % 3, i / 3} / 2.0f);
    SCOPED_TRACE(fmt::format("looking at {}, {}", focus.x, focus.y));
    LookAt({focus.x, 0, focus.y}, kWidestDistance);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
      // Follows the ray through a corner of the screen to height 0. From 30 up with a direction of
      // -0.6 in y, that is 50 units along it. The search starts one unit above that point, and
      // only where there is no surface at all does it return -100.
      const Ray ray = Camera::Main()->ScreenPointToRay(corner * screen);
      EXPECT_GT(SurfaceUnder(*ground, ray.origin - ray.direction * (ray.origin.y / ray.direction.y) + kUp), -1);
    }
    const Driver::Measures frame = Drive().Bench(1, true);
    EXPECT_LE(frame.drawCalls, 300);
    EXPECT_LE(frame.triangles, 120'000);
  }
}

TEST_P(LayoutTest, AFinishedCityOpensOnAGoodPartOfItsBuildings) {
  // Where the camera opens once every building is complete, and how many buildings show there at least in part: 上海
  // holds building 1; 北京 opens on a corner of its town, where the hutongs round the town fill most of the view;
  // 深圳's origin lies outside the town, so it has a view of its own.
  const struct {
    Vec3 at;
    int least;
  } kOpenings[] = {{SlotOf(buildings.front()), 3}, {Vec3{0}, 1}, {Vec3{0}, 10}, {{22.4f, 0, 14.4f}, 8}};
  const auto [at, least] = kOpenings[GetParam() - 1];
  std::vector<Bounds> finished;
  for (const BuildData& building : buildings) {
    Node& model = Show(StageName(building, kBuildComplete), SlotOf(building));
    finished.push_back(BoundsOf(model.At(fmt::format("build{}_{}", building.buildType, kBuildComplete))));
  }
  LookAt(at, kFirstDistance);
  for (const Vec2 screen : kScreens) {
    Drive().Resize(screen);
    // The three bits of the number choose the low or high side in x, y and z: corner 5 is high x,
    // low y, high z. A building counts as soon as one corner of its bounds falls on the screen.
    const auto inView = [&](const Bounds& bounds) {
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = Camera::Main()->WorldToScreen(
            glm::mix(bounds.min, bounds.max, Vec3{corner & 1, (corner >> 1) & 1, (corner >> 2) & 1}));
        if (Rect{Vec2{0}, screen}.Contains({point.x, point.y})) return true;
      }
      return false;
    };
    EXPECT_GE(std::ranges::count_if(finished, inView), least) << screen.x << " x " << screen.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Cities, LayoutTest, testing::Values(1, 2, 3, 4));

// A suite of its own, so that it can run for city 1 alone; the tests of LayoutTest run for all
// four.
class FirstBuildingTest : public LayoutTest {};

TEST_P(FirstBuildingTest, LiesUnderTheGuidesHoleOnEveryScreen) {
  constexpr Vec2 kHole{30, 50};
  constexpr float kCanvasWidth = 720;
  // The camera opens on the last unstarted building of the first group.
  ASSERT_EQ(tables.allBuildSortDataDic.at(1).front(), std::vector{1});
  const Node& plot = Show(StageName(buildings.front(), 0), SlotOf(buildings.front()));
  LookAt(plot.Position(), kFirstDistance);
  for (const Vec2 screen : kScreens) {
    Drive().Resize(screen);
    // The hole is an offset from the middle of the screen in canvas units, which scale with the
    // width only. At 1080 by 2340 the factor is 1.5, so the tap lands at 585, 1245.
    EXPECT_EQ(Tapped(screen / 2.0f + kHole * screen.x / kCanvasWidth), &plot) << screen.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Cities, FirstBuildingTest, testing::Values(1));

}  // namespace
}  // namespace Quarvel
