// Keeps a picture of the 3D scene up to date.
//
// Without a GPU every pixel and triangle counts, and a camera mostly stands still. So the picture is kept, and a frame
// draws again only the rectangles in which something has changed. Flat particles go on a copy of it, against its
// depths, so that falling snow does not count as a change everywhere.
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
  /// For a frame with no camera: lets go of the last scene. After a few such frames in a row it also makes ready, a
  /// step a frame, what the first frame of the next scene needs, so that the scene does not open with a long frame.
  /// A step may draw a pixel into `framebuffer`, which the caller then clears.
  void Rest(GLuint framebuffer);
  void Invalidate() { m_valid = false; }

 private:
  struct Targets {
    explicit Targets(const SceneView& view);

    bool Suit(const SceneView& view) const { return raw.Size() == view.projector.size && fxaa == view.fxaa; }

    /// The meshes as they are drawn, then with their edges smoothed, then with the flat particles.
    Gl::Target raw;
    Gl::Target smooth;
    Gl::Target withCards;
    /// Where the depths of `withCards` lag behind those of `raw`. They catch up when there are cards to draw.
    DirtyRegion staleDepths;
    bool fxaa;
  };

  void Follow(const SceneView& view);
  void WarmUp(GLuint framebuffer);
  DirtyRegion FindChanges() const;
  void Redraw(const DirtyRegion& region, PassStats& stats);
  void UseMeshProgram() const;
  void DrawProps(bool opaque, const Rect& pixels, PassStats& stats);
  void SmoothEdges(const DirtyRegion& region, PassStats& stats);
  void DrawCards(PassStats& stats);

  SpriteDrawer& m_sprites;
  Gl::Program m_softShadowProgram{"mesh", "mesh", "SOFT_SHADOWS"};
  Gl::Program m_hardShadowProgram{"mesh", "mesh", "HARD_SHADOWS"};
  Gl::Program m_noShadowProgram{"mesh", "mesh"};
  Gl::Program m_backgroundProgram{"rects", "fill"};
  Gl::Program m_fxaaProgram{"rects", "fxaa"};
  RectPainter m_painter;
  MeshBatcher m_batcher;
  ShadowMap m_shadows;
  Stage m_stage;
  ParticleFrame m_particles;
  std::optional<Targets> m_targets;

  SceneView m_view;
  /// The kept picture was drawn with this view and this shadow map.
  bool m_valid = false;
  const bool m_software = Gl::IsSoftware();
  /// The camera is on the move and there is no GPU: shadows get a cheaper edge, which the motion hides.
  bool m_hurried = false;
  std::int64_t m_lastFrame = -2;
  int m_framesAtRest = 0;
  int m_warmUpSteps = 0;
};

}  // namespace Quarvel
