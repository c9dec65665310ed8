#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/scene/World.h"

namespace Quarvel {
namespace {

/// A moving box is also tested at places this far apart along its step, so that it cannot jump a thin trigger.
constexpr float kSweepSpacing = 0.15f;
constexpr int kMaxSweepTests = 64;
constexpr double kTimeTolerance = 1e-6;

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
           min.y <= other.max.y && other.min.y <= max.y;
  }
};

/// A collider as it stood when it was last looked at.
struct Entry {
  /// Takes up the collider's present place, when it has changed.
  void Refresh() {
    const Node& node = collider->GetNode();
    if (revision == node.Revision()) return;
    revision = node.Revision();
    moved = true;
    box = collider->WorldBox();
    body = node.GetAbove<Body>();
    sweep = body ? body->StepMove() : Vec3{0};
    const Vec3 reach = glm::mat3{glm::abs(box.axes[0]), glm::abs(box.axes[1]), glm::abs(box.axes[2])} * box.halfSize;
    bounds = {box.center - reach - glm::max(sweep, 0.0f), box.center + reach - glm::min(sweep, 0.0f)};
  }

  /// Has it looked at afresh in the next step.
  void Forget() { revision = 0; }

  Bounds bounds;
  BoxCollider* collider = nullptr;  ///< Null once it has been switched off.
  std::uint64_t id = 0;
  std::uint32_t revision = 0;
  bool moved = false;
  const Body* body = nullptr;
  Vec3 sweep{0};  ///< How far its body carried it in this step.
  OrientedBox box;
};

/// Ids, the lower first.
using Pair = std::pair<std::uint64_t, std::uint64_t>;

bool PassedThrough(const Entry& a, const Entry& b) {
  const Vec3 sweep = a.sweep - b.sweep;
  const int tests = static_cast<int>(std::min<float>(std::ceil(glm::length(sweep) / kSweepSpacing), kMaxSweepTests));
  OrientedBox earlier = a.box;
  for (int i = 1; i < tests; ++i) {
    earlier.center -= sweep / static_cast<float>(tests);
    if (earlier.Overlaps(b.box)) return true;
  }
  return false;
}

}  // namespace

struct Physics::State {
  /// Null for a collider that has been switched off.
  Entry* Find(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return found != entries.end() && found->id == id && found->collider ? &*found : nullptr;
  }

  /// Only pairs with a side that has moved are tested; the others stay as they were.
  std::vector<Pair> FindOverlaps() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.collider; });
    for (Entry& entry : entries) entry.Refresh();

    std::vector<Pair> pairs;
    for (const Pair& pair : overlapping) {
      const Entry* a = Find(pair.first);
      const Entry* b = Find(pair.second);
      if (a && b && !a->moved && !b->moved) pairs.push_back(pair);
    }
    for (const Entry& a : entries) {
      if (a.moved) AddOverlapsOf(a, pairs);
    }
    for (Entry& entry : entries) {
      // A swept box must be tested once more where it has come to rest.
      if (std::exchange(entry.moved, false) && entry.sweep != Vec3{0}) entry.Forget();
    }
    std::ranges::sort(pairs);
    return pairs;
  }

  void AddOverlapsOf(const Entry& a, std::vector<Pair>& pairs) const {
    for (const Entry& b : entries) {
      if (!a.bounds.Overlaps(b.bounds) || a.body == b.body || (b.moved && b.id < a.id)) continue;
      const Pair pair = std::minmax(a.id, b.id);
      if (a.box.Overlaps(b.box) || (!std::ranges::binary_search(overlapping, pair) && PassedThrough(a, b))) {
        pairs.push_back(pair);
      }
    }
  }

  std::vector<Entry> entries;  ///< In the order of their ids.
  std::uint64_t nextId = 0;
  std::vector<Pair> overlapping;
  std::vector<Interpolated*> movers;
  std::int64_t steps = 0;
};

Physics::State& Physics::TheState() { return PerRun<State>(); }

void BoxCollider::OnEnable() {
  auto& state = Physics::TheState();
  state.entries.push_back({.collider = this, .id = state.nextId++});
}

void BoxCollider::OnDisable() {
  for (Entry& entry : Physics::TheState().entries) {
    if (entry.collider == this) entry.collider = nullptr;
  }
}

void Interpolated::OnEnable() {
  auto& state = Physics::TheState();
  state.movers.push_back(this);
  BeginStep();
  // Colliders that were there before may belong to this body now.
  for (Entry& entry : state.entries) entry.Forget();
}

void Interpolated::OnDisable() {
  std::erase(Physics::TheState().movers, this);
  GetNode().m_lastStepMove = Vec3{0};
}

void Physics::CatchUp() {
  State& state = TheState();
  while (static_cast<double>(state.steps + 1) * Time::kStep <= Time::Now() + kTimeTolerance) {
    ++state.steps;
    Step();
  }
}

float Physics::StepFraction() {
  return static_cast<float>(std::clamp(Time::Now() / Time::kStep - static_cast<double>(TheState().steps), 0.0, 1.0));
}

void Physics::Step() {
  State& state = TheState();
  for (Interpolated* mover : state.movers) mover->BeginStep();
  World::Instance().Run(Component::Phase::Step);
  for (Interpolated* mover : state.movers) mover->Move();
  for (Interpolated* mover : state.movers) mover->EndStep();

  const std::vector<Pair> before = std::exchange(state.overlapping, state.FindOverlaps());
  const auto deliver = [&](const Pair& pair, void (Component::*callback)(BoxCollider&)) {
    // Looked up for each side afresh: the first side's callback may switch either collider off.
    for (const auto& [to, other] : {pair, Pair{pair.second, pair.first}}) {
      const Entry* receiver = state.Find(to);
      const Entry* touched = state.Find(other);
      if (receiver && touched) Deliver(*receiver->collider, *touched->collider, callback);
    }
  };
  for (const Pair& pair : state.overlapping) {
    if (!std::ranges::binary_search(before, pair)) deliver(pair, &Component::OnContact);
  }
  for (const Pair& pair : state.overlapping) deliver(pair, &Component::OnContactStay);
}

void Physics::Deliver(BoxCollider& to, BoxCollider& other, void (Component::*callback)(BoxCollider&)) {
  const auto& components = to.GetNode().Components();
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.Running()) Guarded([&] { (component.*callback)(other); });
  }
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::string_view layer) {
  const Vec3 end = ray.origin + ray.direction * maxDistance;
  const Bounds reach{glm::min(ray.origin, end), glm::max(ray.origin, end)};
  std::vector<RayHit> hits;
  for (Entry& entry : TheState().entries) {
    if (!entry.collider || (!layer.empty() && entry.collider->GetNode().layer != layer)) continue;
    entry.Refresh();
    const auto distance = entry.bounds.Overlaps(reach) ? entry.box.Intersect(ray) : std::nullopt;
    if (distance && *distance <= maxDistance) {
      hits.push_back({entry.collider, *distance, ray.origin + ray.direction * *distance});
    }
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, std::string_view layer) {
  const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layer);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace Quarvel
