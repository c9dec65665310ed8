/*
 * Checks contacts, movement and rays between boxes whose Probes note what happens to them. A test
 * places boxes, gives some of them a Body, lets frames pass and compares the contact notes with
 * the expected ones, in order. Physics runs at 50 steps a second while the frames come at 60, and
 * several expected numbers rest on that ratio.
 */
#include "EngineTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
 protected:
  // The box has no Body: alone it is an obstacle that makes no contact with others like it. The
  // Probe is what writes the notes that Contacts reads.
  Node& Box(const std::string& name, Vec3 position, Vec3 size = Vec3{1}) {
    Node& node = World::Instance().Scene().AddChild(name);
    node.SetPosition(position);
    node.Add<BoxCollider>(size);
    node.Add<Probe>();
    return node;
  }

  // Noted hands out what was noted since it was last asked, so each call covers only the time
  // since the one before. Notes of other kinds are dropped here.
  static std::vector<std::string> Contacts() {
    std::vector<std::string> notes = Noted();
    std::erase_if(notes, [](const std::string& note) { return note.find("contact") == std::string::npos; });
    return notes;
  }
};

TEST_F(PhysicsTest, OverlapsFromTheStartReachBothSidesOnceInOrderButNeedABody) {
  Box("Wall", {0.5f, 0, 0});
  Box("Post", {-0.2f, 0, 0});
  Box("Touching", {0, 0, 1});
  Node& car = Box("Car", {0, 0, 0});
  car.Add<Body>();
  // The Bumper has no Body of its own and makes contacts through its parent's. It overlaps the Car
  // too, but parts of one body do not meet. Wall and Post overlap without a body between them, and
  // Touching only shares a face.
  Box("Bumper", {0, 0.9f, 0}, Vec3{0.5f, 1, 0.1f}).SetParent(car);
  Frames(60);
  EXPECT_THAT(Contacts(),
              ElementsAre("Wall.contact:Car", "Car.contact:Wall", "Wall.contact:Bumper", "Bumper.contact:Wall",
                          "Post.contact:Car", "Car.contact:Post", "Post.contact:Bumper", "Bumper.contact:Post"));
  // Two others touch the Car for one second of 50 steps.
  EXPECT_EQ(car.Require<Probe>().stays, 2 * 50);
}

TEST_F(PhysicsTest, AFastSmallBoxNeverJumpsAThinTrigger) {
  Box("Line", {5, 0, 0}, {0.3f, 1, 10});
  // A step covers 21 / 50 = 0.42 units, more than the 0.32 of both thicknesses together, so a test
  // at the steps' ends alone could miss the line. The 42 starts, 0.01 apart, try every position
  // within a step.
  for (int phase = 0; phase < 42; ++phase) {
    Node& part = Box("Part", {phase * 0.01f, 0, 0}, Vec3{0.02f});
    part.Add<Body>().velocity = {21, 0, 0};
    Frames(30);
    ASSERT_THAT(Contacts(), ElementsAre("Line.contact:Part", "Part.contact:Line")) << phase;
    part.Destroy();
  }
}

TEST_F(PhysicsTest, AKinematicBodyIgnoresItsVelocityButMakesContactsWhenTweened) {
  Box("Wall", {3, 0, 0});
  Node& car = Box("Car", {0, 0, 0});
  Body& body = car.Add<Body>();
  body.kinematic = true;
  body.velocity = {0, 0, 5};
  // There, back and there again: the second arrival must count as a new contact, and leaving as
  // none. A move takes 24 of the 30 frames.
  for (const float x : {3.0f, 0.0f, 3.0f}) {
    car.MoveTo({x, 0, 0}, 0.4f);
    Frames(30);
    EXPECT_EQ(Contacts().size(), x == 3 ? 2U : 0U);
  }
  EXPECT_EQ(car.Position().z, 0);
}

TEST_F(PhysicsTest, ADestroyedColliderMakesNoFurtherContactInTheSameStep) {
  Node& car = Box("Car", {0, 0, 0});
  car.Add<Body>();
  // The Car was made first and so is told first. Destroying it there also cancels First's half of
  // the same contact.
  car.Require<Probe>().onContact = [&](BoxCollider&) { car.Destroy(); };
  Box("First", {0.5f, 0, 0});
  Box("Second", {-0.5f, 0, 0});
  Frames(5);
  EXPECT_THAT(Contacts(), ElementsAre("Car.contact:First"));
}

TEST_F(PhysicsTest, TurnedBoxesAreNotTakenForTheirBounds) {
  Node& plank = Box("Plank", {0, 0, 0}, {6, 1, 0.2f});
  plank.Add<Body>();
  // The turn lays the long side along +x and -z. Beside lies within the plank's upright bounds,
  // which reach to about 2.2, but off the plank itself.
  plank.SetLocalEuler({0, 45, 0});
  Box("Beside", {1.5f, 0, 1.5f});
  Box("Under", {1.5f, 0, -1.5f});
  Frames(2);
  EXPECT_THAT(Contacts(), ElementsAre("Plank.contact:Under", "Under.contact:Plank"));
}

TEST_F(PhysicsTest, BodiesMoveInFixedStepsAndAreDrawnEvenlyBetweenThem) {
  Node& car = Box("Car", {0, 0, 0});
  car.Add<Body>().velocity = {15, 0, 0};
  const Node& roof = car.AddChild("Roof");
  Frames(6);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = roof.DrawPosition().x;
    Frames(1);
    EXPECT_NEAR(roof.DrawPosition().x - before, 15.0 / 60, 1e-3);
    // The node itself stands only at whole steps of 15 / 50 = 0.3, while the drawn position above
    // moves on by 0.25 every frame. Reading the child shows that the smoothing reaches it too.
    EXPECT_NEAR(std::remainder(car.Position().x, 0.3f), 0, 1e-3);
  }
}

TEST_F(PhysicsTest, RaysRespectOrderLayerLengthAndStartOutside) {
  Box("Around", {0, 0, 0});
  Box("Far", {0, 0, 8}).layer = "Car";
  Node& near = Box("Near", {0, 0, 4});
  const Ray ray{{0, 0, 0}, kForward};
  const auto names = [&](float length, std::string_view layer = {}) {
    std::vector<std::string> hits;
    for (const RayHit& hit : Physics::RaycastAll(ray, length, layer)) hits.push_back(hit.collider->GetNode().name);
    return hits;
  };
  EXPECT_THAT(names(100), ElementsAre("Near", "Far"));
  EXPECT_THAT(names(100, "Car"), ElementsAre("Far"));
  // Near's front face is at 4 - 0.5 = 3.5, just out of reach.
  EXPECT_THAT(names(3.4f), IsEmpty());
  EXPECT_THAT(Physics::Raycast(ray, 100).value().point, Near(Vec3(0, 0, 3.5)));
  // No frame passes before the next ray, so rays must see a move at once.
  near.SetPosition({5, 0, 4});
  EXPECT_THAT(names(100), ElementsAre("Far"));
}

}  // namespace
}  // namespace Quarvel
