// The scene's particles in one frame, as things to draw.
#pragma once

#include "engine/render/SceneView.h"
#include "engine/render/SpriteDrawer.h"
#include "engine/render/Stage.h"

namespace Quarvel {

class Particles;

class ParticleFrame {
 public:
  /// Replaces the lists with the particles that are in view now.
  void Collect(const SceneView& view);

  std::vector<Prop> solids;
  CardList cards;

 private:
  static std::shared_ptr<const Geometry> LoadSolid(std::string_view address);
  void AddSolids(const Particles& emitter, const SceneView& view);
  void AddCards(const Particles& emitter, const SceneView& view);

  std::shared_ptr<const Geometry> m_cube = LoadSolid("particles/Cube");
  std::shared_ptr<const Geometry> m_ball = LoadSolid("particles/Ball");
};

}  // namespace Quarvel
