/*
 * Checks the life of nodes and components: the order of their callbacks, destruction, errors,
 * subscriptions, scene changes and the conventions of space. Most tests build a small tree from
 * XML, let frames pass and compare the notes its Probes left. What is destroyed reads as absent at
 * once but is freed only when the frame ends, and several tests depend on that gap.
 */
#include "EngineTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneTest = EngineTest;

TEST_F(SceneTest, CreatedRunsWhileCloningWithFieldsBoundAndFirstFrameLater) {
  Node& top = Make(R"(<node name="A"><Probe target="B"/><node name="B" active="false"><Probe/></node></node>)");
  // The target is already bound when A is created, although B comes later in the XML. B is
  // inactive, so it is created but not enabled.
  EXPECT_THAT(Noted(), ElementsAre("A.create:B", "B.create", "A.enable"));
  Frames(2);
  EXPECT_THAT(Noted(), ElementsAre("A.first"));

  top.At("B").SetActive(true);
  Frames(1);
  top.SetActive(false);
  top.SetActive(true);
  Frames(1);
  top.Destroy();
  // Switching on again enables both but brings no second first frame. When the tree is destroyed,
  // each node is disabled before its own end, and the parent goes before the child.
  EXPECT_THAT(Noted(), ElementsAre("B.enable", "B.first", "A.disable", "B.disable", "A.enable", "B.enable", "A.disable",
                                   "A.destroy", "B.disable", "B.destroy"));
}

TEST_F(SceneTest, ANodeThatDestroysItselfReadsAsAbsentAtOnceAndIsFreedAfterTheFrame) {
  World::Instance().Scene();
  const int nodesBefore = World::NodeCount();
  const Handle<Node> top = Make(R"(<node><Probe/><node name="Child"><Probe/></node></node>)");
  const Handle<Node> child = top->At("Child");
  top->Require<Probe>().eachFrame = [&] {
    top->Destroy();
    // Destroying twice must do no harm.
    top->Destroy();
    EXPECT_FALSE(child);
    // The handle already tests as false, yet the node can still be read until the frame is over.
    // Afterwards, using it throws.
    EXPECT_EQ(child->name, "Child");
  };
  child->Require<Probe>().eachFrame = [] { ADD_FAILURE() << "a destroyed component got a frame"; };
  Frames(1);
  EXPECT_EQ(World::NodeCount(), nodesBefore);
  EXPECT_THROW(child->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
  Node& top = Make("<node><Probe/><node name='Next'><Probe/></node></node>");
  int frames = 0;
  top.Require<Probe>().eachFrame = [] { throw std::runtime_error("broken"); };
  top.At("Next").Require<Probe>().eachFrame = [&] { ++frames; };
  Frames(3);
  EXPECT_EQ(frames, 3);
  // The broken callback is called again in every frame and reported each time, while its neighbour
  // misses none.
  EXPECT_EQ(log.TakeErrors("broken"), 3);
}

TEST_F(SceneTest, SubscriptionsAndLoadsEndWithTheirOwner) {
  Node& gone = Make("<node/>");
  const Node& staying = Make("<node/>");
  Signal<int> signal;
  std::vector<std::string> heard;
  // This subscriber is connected first and so runs first. It destroys the owner of the next one,
  // which must then stay silent within the same signal.
  signal.Connect(staying, [&](int) { gone.Destroy(); });
  signal.Connect(gone, [&](int) { heard.emplace_back("gone"); });
  Assets::LoadAsync("made1", gone, [&](const Ref<Asset>&) { heard.emplace_back("gone's load"); });
  Assets::LoadAsync("nowhere", staying, [&](const Ref<Asset>& asset) { heard.emplace_back(asset ? "found" : "null"); });
  signal(1);
  EXPECT_THAT(heard, IsEmpty());
  Frames(1);
  // A load that fails still calls back, with null, but only in a later frame. The load whose owner
  // is gone does not call back at all.
  EXPECT_THAT(heard, ElementsAre("null"));
  EXPECT_EQ(log.TakeErrors("nowhere"), 1);
}

TEST_F(SceneTest, ASceneChangeKeepsPersistentNodesAndABrokenSceneChangesNothing) {
  WriteAsset("Next.xml", "<node/>");
  WriteAsset("Broken.xml", "<node><Nonsense/></node>");
  const Handle<Node> passing = Make("<node/>");
  const Handle<Node> lasting = Make("<node/>");
  World::Instance().MakePersistent(*lasting);
  int loads = 0;

  World::Instance().LoadScene("Broken", [&] { ++loads; });
  Frames(1);
  EXPECT_EQ(log.TakeErrors("Broken.xml:1"), 1);
  // The new scene is read before the old one is given up, so a fault leaves everything in place
  // and the callback uncalled.
  EXPECT_TRUE(passing);

  World::Instance().LoadScene("Next", [&] { ++loads; });
  Frames(1);
  EXPECT_EQ(Scene(), "Next");
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(passing);
  EXPECT_TRUE(lasting);
}

TEST_F(SceneTest, SpaceIsLeftHandedWithEulerAnglesAboutZThenXThenY) {
  const Vec3 angles{55.978f, -8.323f, 0.395f};
  const Quat turn = Euler(angles);
  EXPECT_THAT(Vec4(turn.x, turn.y, turn.z, turn.w), Near(Vec4(0.46784, -0.06569, 0.03709, 0.88059)));
  EXPECT_THAT(EulerAngles(turn), Near(angles));

  Node& child = Make("<node at='10 0 0' rot='0 90 0' scale='2'><node at='0 0 1'/></node>").Child(0);
  // The turn by 90 degrees carries local +z to world +x, and the scale doubles it: 10 + 2.
  EXPECT_THAT(child.Position(), Near(Vec3(12, 0, 0)));
  child.SetPosition({10, 0, -4});
  // Local +x points to world -z, so 4 units that way are 4 / 2 = 2.
  EXPECT_THAT(child.LocalPosition(), Near(Vec3(2, 0, 0)));
  child.LookAt({10, 3, 0});
  // From (10, 0, -4) the target lies at (0, 3, 4), which is 5 units long.
  EXPECT_THAT(child.Forward(), Near(Vec3(0, 0.6, 0.8)));
}

}  // namespace
}  // namespace Quarvel
