// The shipped skins: that the tables reach them all, and that they keep to the lot's measures and to the frame budget.
#include "core/ManualCache.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "save/DataMgr.h"
#include "screens/Catalogues.h"
#include "support/GameTest.h"

namespace Quarvel {
namespace {

/// 65 cars then leave room for the scenery in a frame of 60,000.
constexpr int kMostCarTriangles = 560;

class SkinsTest : public GameTest {
 protected:
  // Find searches the tables in the order they are loaded here. The engine runs without a scene of
  // the game's, so the tests place what they measure through Make.
  SkinsTest() {
    StartEmpty();
    for (const char* table : {"tables/preload", "tables/queue", "tables/manual"})
      m_tables.push_back(ResAddressList::Load(table));
  }

  // A name that stands in several tables takes its address from the first. Null means that no
  // table has it, which Address turns into an error with the name.
  const std::string* Find(const std::string& name) const {
    for (const ResAddressList& table : m_tables) {
      if (const std::string* address = table.Find(name)) return address;
    }
    return nullptr;
  }

  const std::string& Address(const std::string& name) const {
    if (const std::string* address = Find(name)) return *address;
    throw std::runtime_error("no table has " + name);
  }

  Node& Make(const std::string& name) const { return Instantiate(Address(name), World::Instance().Scene()); }

  static int Count(SkinType type) { return DataMgr::kSkinCounts[static_cast<int>(type)]; }

  /// The corners of all the meshes below a node, in world space.
  static std::vector<Vec3> Points(Node& node) {
    std::vector<Vec3> points;
    for (const Mesh* mesh : node.GetAllBelow<Mesh>()) {
      for (const MeshVertex& vertex : mesh->GetGeometry()->vertices)
        points.push_back(mesh->GetNode().ToWorld(vertex.position));
    }
    return points;
  }

  static Bounds Extent(Node& node) {
    Bounds bounds;
    for (const Vec3 point : Points(node)) bounds.Add(point);
    return bounds;
  }

 private:
  std::vector<ResAddressList> m_tables;
};

TEST_F(SkinsTest, EveryCarFillsItsColliderShowsItsPaintAndKeepsToTheBudget) {
  for (int set = 0; set < Count(SkinType::Car); ++set) {
    const std::vector<std::string> names = ManualCache::GetCarResKeys(set);
    // Places 0 to 2 of the names are car prefabs, each paired here with its length; from place 3
    // on they are paint materials.
    for (const auto& [place, length] : {std::pair{0, 4.6f}, {1, 3.6f}, {2, 2.6f}}) {
      SCOPED_TRACE(Address(names[place]));
      Node& car = Make(names[place]);
      const Bounds extent = Extent(car);
      // The farthest that the car gets from its origin on either side: from -2.2 to 2.3 along x
      // gives a reach of 2.3.
      const Vec3 reach = glm::max(-extent.min, extent.max);
      // For the length 4.6, the reach may be 2.33 at most and the whole car must measure at least
      // 4.25.
      EXPECT_LE(reach.x, length / 2 + 0.03f);
      EXPECT_GE(extent.Size().x, length - 0.35f);
      EXPECT_LE(reach.z, 0.9f);
      EXPECT_LE(reach.y, 2.15f);
      EXPECT_GE(extent.min.y, -0.01f);

      const auto geometry = car.Child(0).Require<Mesh>().GetGeometry();
      EXPECT_LE(geometry->TriangleCount(), kMostCarTriangles);
      // Alpha above zero counts as paint, and one such vertex is enough.
      EXPECT_TRUE(std::ranges::any_of(geometry->vertices, [](const MeshVertex& vertex) { return vertex.color.a > 0; }));
    }
    // The result is dropped: a name that no table has throws in Address, and an error logged while
    // loading fails the test through the fixture's log.
    for (std::size_t paint = 3; paint < names.size(); ++paint) Assets::Load<Material>(Address(names[paint]));
  }
}

TEST_F(SkinsTest, EveryPedestrianStandsOnTheGroundAndEveryTrailEmits) {
  // The numbers start at 1, so the count itself is the last one. The lowest corner may lie between
  // -1.03 and -0.97.
  for (int number = 1; number <= Count(SkinType::Person); ++number)
    EXPECT_NEAR(Extent(Make(fmt::format("PackPerson{}", number))).min.y, -1, 0.03f) << number;

  for (int number = 1; number <= Count(SkinType::Particle); ++number) {
    const std::vector<Particles*> emitters = Make(fmt::format("PackEffect{}", number)).GetAllBelow<Particles>();
    Wait(0.3);
    EXPECT_FALSE(emitters.empty()) << number;
    for (const Particles* emitter : emitters) EXPECT_FALSE(emitter->Live().empty()) << number;
  }
}

TEST_F(SkinsTest, ALevelsPrizePicturesTheSkinThatItUnlocks) {
  for (const auto& [type, word] :
       {std::pair{SkinType::Car, "car"}, {SkinType::Person, "person"}, {SkinType::Particle, "trail"}}) {
    for (const SkinInfo& skin : Catalogues::LoadSkins(type)) {
      // Loaded before the skip below, so that skins with another kind of unlock are covered too.
      // Ids count from 0 and pictures from 1: the car with id 4 has pictures/car5.
      const Ref<Sprite> picture = Assets::Load<Sprite>(fmt::format("pictures/{}{}", word, skin.id + 1));
      if (skin.unlockType != UnlockType::Level || skin.id == 0) continue;
      EXPECT_EQ(Make(fmt::format("PackLevelSkin{}", skin.count)).GetAllBelow<Image>().at(0)->sprite, picture)
          << skin.count;
    }
  }
}

TEST_F(SkinsTest, NoSceneryStandsInTheWayOfACar) {
  struct Side {
    const char* name;
    /// In the piece's own x and z.
    bool (*onRoad)(Vec3);
  };
  // For the top piece, x 1 and z 3 is road, as x lies between 0.65 and 3.65; x 5 and z 3 is not,
  // but x 5 and z 1 is.
  const Side sides[] = {
      {"Left", [](Vec3 p) { return p.x > 8.5f; }},
      {"Down", [](Vec3 p) { return p.z > -1; }},
      {"Top", [](Vec3 p) { return p.x > -3 && (p.z < 2 || p.x < 0 || (p.x > 0.65f && p.x < 3.65f)); }},
  };
  for (const std::string_view word : DataMgr::levelTerrain) {
    for (const Side& side : sides) {
      const std::string name = fmt::format("{}{}", word, side.name);
      // Flat ground below 0.1 is no obstacle, and neither is what hangs above 2.2, since the cars
      // may reach no higher than 2.15.
      const auto inTheWay = [&](Vec3 p) { return p.y > 0.1f && p.y < 2.2f && side.onRoad(p); };
      EXPECT_EQ(std::ranges::count_if(Points(Make(name)), inTheWay), 0) << name;
    }
  }
}

}  // namespace
}  // namespace Quarvel
