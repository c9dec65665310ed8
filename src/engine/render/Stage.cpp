/*
 * Compares the running meshes with a record of each from the update before and lists what changed
 * for redrawing. Update turns each visible mesh into a Prop, Follow compares it with its record,
 * and records not met again are reported as gone. Shadow casters at rest are tracked apart from
 * restless ones, so that m_restingChanges grows only when one joins or leaves them.
 */
#include "engine/render/Stage.h"

#include "engine/render/Mesh.h"
#include "engine/render/Roster.h"

namespace Quarvel {
namespace {

constexpr int kFramesToSettle = 45;
/// What lies wholly below this is ground, and has nothing to cast a shadow on.
constexpr float kGroundTop = 0.06f;
/// Thick ground reaches lower than any surface that is seen.
constexpr float kLowestFloor = -2;

Prop PropOf(const Mesh& mesh) {
  Prop prop{mesh.GetGeometry(), mesh.GetNode().DrawMatrix(), mesh.paint.WithAlpha(mesh.opacity)};
  if (!prop.geometry) return prop;
  prop.bounds = prop.geometry->bounds.Transformed(prop.matrix);
  prop.castsShadow =
      mesh.castShadow && prop.Opaque() && !prop.geometry->casting.empty() && prop.bounds.max.y > kGroundTop;
  return prop;
}

}  // namespace

void Stage::Update(const std::vector<Prop>& fleeting) {
  // Fleeting props have no records, so last time's and this time's all count as changed. This
  // starts m_changed afresh, while m_restingChanges grows until ForgetChanges.
  m_changed = std::exchange(m_fleeting, fleeting);
  m_changed.insert(m_changed.end(), fleeting.begin(), fleeting.end());
  m_props = fleeting;
  m_casters = {};
  m_floor = 0;

  for (const Mesh* mesh : Roster<Mesh>::All()) {
    Prop prop = PropOf(*mesh);
    // A mesh skipped here is not marked present, so the sweep below drops its record, and it
    // counts as new when it shows again.
    if (prop.bounds.Empty() || mesh->opacity <= 0) continue;
    if (prop.castsShadow) m_casters.Add(prop.bounds);
    // The floor only sinks from 0 and stops at kLowestFloor: bottoms at -0.5, 0.3 and -5 give
    // -0.5, -0.5 and -2.
    m_floor = glm::clamp(prop.bounds.min.y, kLowestFloor, m_floor);
    Record& record = m_records[mesh];
    Follow(record, std::move(prop));
    m_props.push_back(record.prop);
  }

  for (auto entry = m_records.begin(); entry != m_records.end();) {
    if (std::exchange(entry->second.present, false)) {
      ++entry;
      continue;
    }
    m_changed.push_back(entry->second.prop);
    NoteIfResting(entry->second.prop);
    entry = m_records.erase(entry);
  }
}

void Stage::ForgetChanges() {
  m_changed.clear();
  m_restingChanges.clear();
}

void Stage::Follow(Record& record, Prop now) {
  const Prop& before = record.prop;
  const bool isNew = !before.geometry;
  const bool moved =
      now.geometry != before.geometry || now.matrix != before.matrix || now.castsShadow != before.castsShadow;
  record.present = true;
  // A new mesh counts as settled at once. One that last moved in frame 100 is restless up to frame
  // 144 and at rest from 145.
  record.framesAtRest = isNew ? kFramesToSettle : moved ? 0 : std::min(record.framesAtRest + 1, kFramesToSettle);
  now.restless = record.framesAtRest < kFramesToSettle;

  if (moved || now.paint != before.paint) {
    if (!isNew) m_changed.push_back(before);
    m_changed.push_back(now);
  }
  // A caster that sets off is noted where it rested, and one that settles where it stops; in
  // between neither call adds anything. Paint alone does not count, unless fading below full alpha
  // ends its shadow.
  if (moved || now.restless != before.restless) {
    NoteIfResting(before);
    NoteIfResting(now);
  }
  record.prop = std::move(now);
}

void Stage::NoteIfResting(const Prop& prop) {
  if (prop.castsShadow && !prop.restless) m_restingChanges.push_back(prop.bounds);
}

}  // namespace Quarvel
