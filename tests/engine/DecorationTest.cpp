/*
 * Checks the Tiling and Motion components on nodes cloned from XML text, after a fixed number of
 * frames of a sixtieth of a second, so that the expected poses can be worked out by hand.
 */
#include "EngineTest.h"
#include "engine/render/Mesh.h"

namespace Quarvel {
namespace {

class DecorationTest : public EngineTest {};

TEST_F(DecorationTest, TilesFillAStretchedParentAtTheirOwnSizeAndTakeThePatternsInTurn) {
  Node& road = Make(R"(<node><node name="Row" at="0.5 0 0"><Tiling axis="z" pitch="2" extra="1"/>
      <node><Mesh paint="black"><box size="1 1 2"/></Mesh></node>
      <node><Mesh paint="white"><box size="1 1 2"/></Mesh></node></node></node>)");
  road.SetLocalScale({10, 0.1f, 5.6f});
  Frames(1);

  std::vector<Mesh*> tiles = road.GetAllBelow<Mesh>();
  std::erase_if(tiles, [](const Mesh* mesh) { return !mesh->Running(); });
  ASSERT_EQ(tiles.size(), 3);
  for (int i = 0; i < 3; ++i) {
    // The length to fill is 5.6 plus the extra 1, or 6.6. At a pitch of 2 that gives three tiles,
    // each stretched to 2.2, while the parent's scale of 10 and 0.1 leaves their width and height
    // at 1.
    EXPECT_THAT(tiles[i]->WorldBounds().Center(), Near(Vec3{5, 0, (i - 1) * 2.2f}));
    EXPECT_THAT(tiles[i]->WorldBounds().Size(), Near(Vec3{1, 1, 2.2f}));
    EXPECT_EQ(tiles[i]->paint, i == 1 ? kWhite : kBlack);
  }
}

TEST_F(DecorationTest, AMotionStartsFromItsPoseStartsOverEachPeriodAndHoldsWhilePaused) {
  const Node& boat = Make(R"(<node at="1 2 3"><Motion travel="8 0 0" bob="0 1 0" spin="0 40 0" period="1"/></node>)");
  Frames(75);
  // After 1.25 seconds the travel is a quarter into its second period, 8 * 0.25 = 2, and the bob
  // is at its peak of 1. The spin does not start over: 40 * 1.25 = 50 degrees.
  EXPECT_THAT(boat.Position(), Near(Vec3{3, 3, 3}));
  Time::SetScale(0);
  Frames(10);
  EXPECT_THAT(boat.Position(), Near(Vec3{3, 3, 3}));
  EXPECT_THAT(boat.LocalEuler(), Near(Vec3{0, 50, 0}));
}

TEST_F(DecorationTest, ACarriedLimbSwingsOnlyWhileItsOwnerWalks) {
  Node& walker = Make(
      R"(<node at="4 0 0"><node name="Leg"><Motion swing="30 0 0" period="1" whileCarried="true"/></node></node>)");
  const Node& leg = walker.At("Leg");
  Frames(15);
  EXPECT_THAT(leg.LocalEuler(), Near(Vec3{0}));
  walker.MoveBy({0, 0, 2}, 1.5f);
  Frames(60);
  // The swing's clock also ran while the walker stood: 75 frames are 1.25 periods, the peak. After
  // 60 more it would peak again, but the walk ended at 1.5 seconds, so the leg is back at rest.
  EXPECT_THAT(leg.LocalEuler(), Near(Vec3{30, 0, 0}));
  Frames(60);
  EXPECT_THAT(leg.LocalEuler(), Near(Vec3{0}));
}

}  // namespace
}  // namespace Quarvel
