/*
 * Builds a scene for one subject, lets time pass in it, then sets up the view and draws it. The
 * tags in the subject decide its surroundings: flat content goes on a backdrop, a subject with a
 * camera or canvas of its own is left as it is, and the rest gets the studio. The studio is placed
 * after time has passed, because the subject's movement and live particles decide what must be in
 * view. The world's scene is shared, so each picture starts by emptying it.
 */
#include "view/Studio.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"

namespace Quarvel {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kLawnGap = 0.02f;
/// The share of the picture that the subject fills, with room for a label and without.
constexpr float kLabelledFill = 0.84f;
constexpr float kFill = 0.95f;

// Looks at the element itself and at everything nested in it, at any depth.
bool Names(const Element& element, std::initializer_list<std::string_view> tags) {
  return std::ranges::count(tags, element.tag) > 0 ||
         std::ranges::any_of(element.children, [&](const Element& child) { return Names(child, tags); });
}

// One mesh, camera or canvas anywhere rules a screen out, so a model with a Text beside it still
// counts as 3D.
bool IsScreen(const Element& subject) {
  return !Names(subject, {"model", "Mesh", "Camera", "Canvas"}) && Names(subject, {"Shape", "Image", "Text"});
}

// A bare model has no node to instantiate, so it gets one with a Mesh. Either way the caller
// receives a single node to move and search.
Node& Place(const Element& subject, Node& parent) {
  if (subject.tag == "model") {
    Model model;
    model.root = subject;
    Node& node = parent.AddChild("Model");
    node.Add<Mesh>().SetModel(model);
    return node;
  }
  Template source;
  source.root = subject;
  return Instantiate(source, parent);
}

// Leaves out meshes without geometry, so callers may use `GetGeometry()` unchecked.
std::vector<const Mesh*> ShownMeshes(Node& subject) {
  std::vector<const Mesh*> meshes;
  for (const Mesh* mesh : subject.GetAllBelow<Mesh>()) {
    if (mesh->Running() && mesh->GetGeometry()) meshes.push_back(mesh);
  }
  return meshes;
}

/// The points that have to be in the picture.
std::vector<Vec3> Outline(Node& subject) {
  std::vector<Vec3> points;
  for (const Mesh* mesh : ShownMeshes(subject)) {
    for (const MeshVertex& vertex : mesh->GetGeometry()->vertices)
      points.push_back(mesh->GetNode().ToWorld(vertex.position));
  }
  for (const Particles* emitter : subject.GetAllBelow<Particles>()) {
    for (const Particles::Particle& particle : emitter->Live()) {
      const Bounds box{particle.position - particle.size / 2, particle.position + particle.size / 2};
      for (int i = 0; i < 8; ++i) points.push_back(box.Corner(i));
    }
  }
  // With no points at all, `Framing` would be left with its starting extremes, so a small box is
  // framed instead.
  if (points.empty()) points = {Vec3{-1, 0, -1}, Vec3{1}};
  return points;
}

/// The nearest place from which a camera, turned as it is, sees all the points.
Vec3 Framing(const Camera& camera, const std::vector<Vec3>& points, float fill) {
  const Quat rotation = camera.GetNode().Rotation();
  const Vec2 spread = camera.Spread() * fill;
  // Each side of the view is pushed inwards until it touches a point.
  Vec2 high{std::numeric_limits<float>::lowest()}, low = high;
  // A side of the view touches a point where x - spread * z is greatest; the opposite side uses
  // -x. Points at x = -1 and 1, z = 5, with a spread of 0.5, give high = low = 1 - 2.5 = -1.5.
  for (const Vec3 point : points) {
    const Vec3 seen = glm::inverse(rotation) * point;
    high = glm::max(high, Vec2{seen} - spread * seen.z);
    low = glm::max(low, -Vec2{seen} - spread * seen.z);
  }
  // Where the two sides meet: -(-1.5 - 1.5) / (2 * 0.5) = 3, which is 2 in front of those points,
  // where the view reaches 1 to either side.
  const Vec2 depth = -(high + low) / (2.0f * spread);
  // Width and height each ask for a depth; the smaller is further back, and so fits both.
  return rotation * Vec3{(high - low) / 2.0f, std::min(depth.x, depth.y)};
}

// The order matters: the camera is turned before `Framing` reads its rotation, and the subject is
// lifted before its points are gathered in world space.
void SetUp(Node& set, Node& subject, const Shot& shot) {
  Node& studio = Instantiate("studio/Studio", set);
  studio.SetLocalEuler({0, shot.yaw, 0});
  studio.At("Lawn").SetActive(shot.lawn);
  Camera& camera = studio.At("Camera").Require<Camera>();
  Node& eye = camera.GetNode();
  eye.SetLocalEuler({shot.pitch, 0, 0});
  if (!shot.lawn) camera.background = kClear;

  // Shadows are drawn for ground near y = 0, so whatever reaches below that is stood on it.
  Bounds meshes;
  for (const Mesh* mesh : ShownMeshes(subject)) meshes.Add(mesh->WorldBounds());
  // A lowest point of -0.5 lifts the subject by 0.5.
  if (meshes.min.y < 0) subject.SetPosition(subject.Position() - kUp * meshes.min.y);

  const std::vector<Vec3> points = Outline(subject);
  Bounds bounds;
  for (const Vec3 point : points) bounds.Add(point);
  // The gap keeps the lawn from coinciding with a flat underside at y = 0. Particles may still
  // reach below 0, and then the lawn goes down with them.
  studio.At("Lawn").SetPosition({0, std::min(bounds.min.y, 0.0f) - kLawnGap, 0});
  eye.SetPosition(shot.distance > 0 ? bounds.Center() - eye.Forward() * shot.distance
                                    : Framing(camera, points, shot.label.empty() ? kFill : kLabelledFill));
}

void AddLabel(Node& set, Node& subject, const std::string& label) {
  int triangles = 0;
  for (const Mesh* mesh : ShownMeshes(subject)) triangles += mesh->GetGeometry()->TriangleCount();
  Instantiate("studio/Label", set).At("Text").Require<Text>().text = fmt::format("{}  ({})", label, triangles);
}

}  // namespace

Studio::Studio(std::vector<std::filesystem::path> extraAssetFolders)
    : m_runtime({.extraAssetFolders = std::move(extraAssetFolders)}) {
  m_runtime.components.skipUnknown = true;
}

Bitmap Studio::Take(const Element& subject, const Shot& shot) {
  m_runtime.SetScreenSize(shot.size);
  Node& scene = World::Instance().Scene();
  scene.DestroyChildren();
  Node& set = scene.AddChild("Set");

  const bool screen = IsScreen(subject);
  // Whatever is placed hangs below `set`, so the next call's clearing removes it.
  Node& node = Place(subject, screen ? Instantiate("studio/Backdrop", set) : set);
  if (shot.paint) {
    for (Mesh* mesh : node.GetAllBelow<Mesh>()) mesh->paint = *shot.paint;
  }
  RunFor(node, shot);
  // For screens, and for subjects with their own camera or canvas, the shot's angles, distance,
  // lawn and label have no effect.
  if (!screen && !Names(subject, {"Camera", "Canvas"})) {
    SetUp(set, node, shot);
    if (!shot.label.empty()) AddLabel(scene, node, shot.label);
  }
  // Runs the newly added studio and label through a frame, with no time passing that could move
  // the subject out of its framing.
  m_runtime.Frame(0);
  m_renderer.Draw();
  return m_renderer.ReadBack();
}

void Studio::RunFor(Node& subject, const Shot& shot) {
  if (shot.time > 0) {
    for (Particles* emitter : subject.GetAllBelow<Particles>()) emitter->Play();
  }
  m_runtime.Frame(0);
  // Rounds up to whole frames: 0.5 seconds take 30, and 0.51 take 31.
  const int frames = static_cast<int>(std::ceil(shot.time / kFrameSeconds));
  for (int frame = 0; frame < frames; ++frame) {
    // Moved before the frame runs, so emitters work from the new place. At a speed of 2, 30 frames
    // carry the subject 1 unit.
    if (shot.speed != 0) subject.SetPosition(subject.Position() + kForward * shot.speed * kFrameSeconds);
    m_runtime.Frame(kFrameSeconds);
  }
}

}  // namespace Quarvel
