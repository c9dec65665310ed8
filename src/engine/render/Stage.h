// The scene's meshes from one drawn frame to the next: what they look like now, and what has changed.
#pragma once

#include <unordered_map>

#include "engine/render/Geometry.h"

namespace Quarvel {

class Mesh;

/// A mesh as it is drawn in one frame.
struct Prop {
  std::shared_ptr<const Geometry> geometry;
  Mat4 matrix{1};
  /// Its alpha is the opacity.
  Color paint;
  bool castsShadow = false;
  /// In the world.
  Bounds bounds;
  /// It has moved of late, and so is likely to move again.
  bool restless = false;

  bool Opaque() const { return paint.a >= 1; }
};

class Stage {
 public:
  /// Looks at the running meshes. The `fleeting` props, which cast no shadow, join them for this frame only.
  void Update(const std::vector<Prop>& fleeting);
  /// Once the changes have been drawn; lets go of the meshes that are gone.
  void ForgetChanges();

  const std::vector<Prop>& Props() const { return m_props; }
  /// Of the meshes that look different, have come or have gone: as they were, and as they are.
  const std::vector<Prop>& Changed() const { return m_changed; }
  /// Where a shadow caster has joined or left those at rest.
  const std::vector<Bounds>& RestingChanges() const { return m_restingChanges; }
  /// Round everything that casts a shadow.
  const Bounds& Casters() const { return m_casters; }
  /// The lowest level that a shadow can be seen on.
  float Floor() const { return m_floor; }

 private:
  struct Record {
    Prop prop;
    int framesAtRest = 0;
    bool present = false;
  };

  void Follow(Record& record, Prop now);
  void NoteIfResting(const Prop& prop);

  std::unordered_map<const Mesh*, Record> m_records;
  std::vector<Prop> m_props;
  std::vector<Prop> m_fleeting;
  std::vector<Prop> m_changed;
  std::vector<Bounds> m_restingChanges;
  Bounds m_casters;
  float m_floor = 0;
};

}  // namespace Quarvel
