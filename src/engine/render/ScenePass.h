// Keeps a picture of the 3D scene up to date.
//
// Without a GPU every pixel and triangle counts, and a camera mostly stands still. So the picture and its depths are
// kept, and a frame clears only the places where something has changed, then draws the meshes that reach into them.
// Everywhere else those meshes meet their own depth from before, and change nothing.
#pragma once

#include "engine/render/ParticleFrame.h"
#include "engine/render/ShadowMap.h"

namespace Quarvel {

class Camera;

class ScenePass {
 public:
  explicit ScenePass(SpriteDrawer& sprites) : m_sprites(sprites) {}

  /// Returns the finished picture.
  const Gl::Target& Draw(const Camera& camera, RenderStats& stats);
  /// For a frame with no camera: lets go of the last scene.
  void Rest();
  void Invalidate() { m_valid = false; }

 private:
  void Allocate(const View& view);
  DirtyRegion FindChanges();
  void UseMeshProgram();
  void DrawProps(bool opaque, const DirtyRegion& region, PassStats& stats);
  void DrawRegion(const DirtyRegion& region, PassStats& stats);
  void SmoothEdges(const DirtyRegion& region, PassStats& stats);

  SpriteDrawer& m_sprites;
  Gl::Program m_softShadowProgram{"mesh", "mesh", "SOFT_SHADOWS"};
  Gl::Program m_hardShadowProgram{"mesh", "mesh", "HARD_SHADOWS"};
  Gl::Program m_noShadowProgram{"mesh", "mesh"};
  Gl::Program m_backgroundProgram{"region", "fill"};
  Gl::Program m_fxaaProgram{"region", "fxaa"};
  RegionPainter m_painter;
  MeshBatcher m_batcher;
  ShadowMap m_shadows;
  Stage m_stage;
  ParticleFrame m_particles;

  View m_view;
  bool m_valid = false;
  const bool m_software = Gl::IsSoftware();
  /// The camera is on the move and there is no GPU: shadows get a cheaper edge, which the motion hides.
  bool m_hurried = false;
  std::int64_t m_lastFrame = -2;
  /// Where the last frame drew particles and whatever is seen through; these are never kept.
  std::vector<Rect> m_fleeting;
  std::optional<Gl::Target> m_raw;
  std::optional<Gl::Target> m_smooth;
};

}  // namespace Quarvel
