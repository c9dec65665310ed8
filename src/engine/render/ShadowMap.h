// The scene's depth as the sun sees it, over what the camera has in view.
//
// Casters at rest are drawn once into a map of their own. Each frame, that map is copied back over the places where
// something has moved, and only the moving casters are drawn again.
#pragma once

#include "engine/render/DirtyRegion.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/RectPainter.h"

namespace Quarvel {

class ShadowMap {
 public:
  /// Brings the map up to date, and says whether it now covers another area.
  bool Update(const SceneView& view, const Stage& stage, MeshBatcher& batcher, PassStats& stats);
  void Release() { Allocate(0); }
  /// Makes a map of this size ready ahead of the scene that needs it, drawing `caster` into it without a transform.
  void Prepare(int size, const Prop& caster, MeshBatcher& batcher);
  /// Forgets what the map holds, so that the next scene is drawn into it anew.
  void Forget() { m_area = {}; }

  /// Compares depths when sampled.
  GLuint GetTexture() const { return m_all->GetTexture(); }
  /// From the world to the map's clip space.
  const Mat4& Matrix() const { return m_projector.matrix; }
  /// World units.
  float TexelSize() const { return std::max(m_area.Size().x, m_area.Size().y) / m_projector.size.x; }

 private:
  void Allocate(int size);
  bool Fit(const SceneView& view, const Stage& stage);
  void DrawCasters(const Stage& stage, bool restless, const DirtyRegion& region, MeshBatcher& batcher,
                   PassStats& stats);
  void Clear(const DirtyRegion& region, PassStats& stats);
  void Restore(const DirtyRegion& region, PassStats& stats);

  Gl::Program m_casterProgram{"shadow", "shadow"};
  Gl::Program m_clearProgram{"rects", "shadow"};
  Gl::Program m_copyProgram{"rects", "shadow", "COPY"};
  RectPainter m_painter;
  std::optional<Gl::Target> m_resting;
  std::optional<Gl::Target> m_all;
  Vec2 m_shadowFall{0};
  /// What the map covers, in the sun's own space.
  Bounds m_area;
  Projector m_projector;
};

}  // namespace Quarvel
