/*
 * Sorts the world's live particles into meshes and flat cards for one frame. Collect empties both
 * lists, walks the roster of emitters and hands each playing one to AddSolids or AddCards, which
 * drop what the projector does not cover. Emitters on a screen are left out, because their own
 * graphic paints them.
 */
#include "engine/render/ParticleFrame.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/Particles.h"
#include "engine/render/Roster.h"
#include "engine/render/ShapeList.h"

namespace Quarvel {

std::shared_ptr<const Geometry> ParticleFrame::LoadSolid(std::string_view address) {
  return ShapeList(Assets::Load<Model>(address)->root).GetGeometry();
}

void ParticleFrame::Collect(const SceneView& view) {
  solids.clear();
  cards.vertices.clear();
  cards.batches.clear();
  for (const Particles* emitter : Roster<Particles>::All()) {
    if (emitter->OnScreen() || !emitter->Playing()) continue;
    const bool solid = emitter->look == Particles::Look::Cube || emitter->look == Particles::Look::Ball;
    solid ? AddSolids(*emitter, view) : AddCards(*emitter, view);
  }
}

void ParticleFrame::AddSolids(const Particles& emitter, const SceneView& view) {
  for (const Particles::Particle& particle : emitter.Live()) {
    Prop prop{.geometry = emitter.look == Particles::Look::Cube ? m_cube : m_ball, .paint = particle.color};
    prop.matrix = glm::translate(Mat4{1}, particle.position) * glm::mat4_cast(AngleAxis(particle.angle, particle.axis));
    // Scaling comes first for a vertex, so `aspect` stretches the solid along its own y axis
    // before it is turned and placed.
    prop.matrix = glm::scale(prop.matrix, Vec3{1, emitter.aspect, 1} * particle.size);
    prop.bounds = prop.geometry->bounds.Transformed(prop.matrix);
    if (particle.size > 0 && !view.projector.Cover(prop.bounds).Empty()) solids.push_back(std::move(prop));
  }
}

void ParticleFrame::AddCards(const Particles& emitter, const SceneView& view) {
  const std::size_t first = cards.vertices.size();
  for (const Particles::Particle& particle : emitter.Live()) {
    const Particles::Card card = emitter.CardOf(particle, view.rotation);
    Bounds bounds;
    for (const Vec3 corner : card.corners) bounds.Add(corner);
    if (view.projector.Cover(bounds).Empty()) continue;
    // Two triangles that share the diagonal from corner 0 to corner 2, so each visible card adds
    // six vertices.
    for (const int i : {0, 1, 2, 0, 2, 3})
      cards.vertices.push_back({card.corners[i], Particles::Card::kUvs[i], Bytes(card.color.Rgba())});
  }

  const std::size_t count = cards.vertices.size() - first;
  if (count == 0) return;
  // Only the last batch can grow, since a batch is one unbroken run of vertices. Emitters with
  // sprites A, B, A make three batches, which keeps their order.
  if (cards.batches.empty() || cards.batches.back().sprite != emitter.sprite ||
      cards.batches.back().additive != emitter.additive) {
    cards.batches.push_back({emitter.sprite, emitter.additive, first});
  }
  cards.batches.back().vertexCount += count;
}

}  // namespace Quarvel
