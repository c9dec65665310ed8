// The scene's particles in one frame, as things to draw.
#pragma once

#include "engine/render/SpriteDrawer.h"
#include "engine/render/Stage.h"
#include "engine/render/View.h"

namespace Quarvel {

class Particles;

class ParticleFrame {
 public:
  /// Replaces the lists with the particles that are in view now.
  void Collect(const View& view);

  std::vector<Prop> solids;
  CardList cards;
  /// The pixels of each particle.
  std::vector<Rect> covered;

 private:
  void AddSolids(const Particles& emitter, const View& view);
  void AddCards(const Particles& emitter, const View& view);
  bool Cover(const Bounds& bounds, const View& view);

  std::shared_ptr<const Geometry> m_cube = LoadSolid("particles/Cube");
  std::shared_ptr<const Geometry> m_ball = LoadSolid("particles/Ball");

  static std::shared_ptr<const Geometry> LoadSolid(std::string_view address);
};

}  // namespace Quarvel
