/*
 * Keeps three targets from frame to frame: raw takes the meshes, smooth the same picture with
 * softened edges, and withCards a copy of that with the flat particles on top. Draw adopts the
 * view, refreshes the shadow map, and only then gathers the changed rectangles that Redraw and
 * SmoothEdges work through. The flag m_valid ties frames together: while it is false, the whole
 * picture counts as changed. Rest drops the scene and later runs WarmUp, one step a call.
 */
#include "engine/render/ScenePass.h"

#include "engine/Runtime.h"
#include "engine/base/Time.h"
#include "engine/render/Sun.h"

namespace Quarvel {
namespace {

constexpr int kSamples = 4;
/// Each rectangle takes its own draw calls.
constexpr std::size_t kMostRects = 4;
/// How far the blur of a shadow's edge reaches, in texels of its map.
constexpr float kShadowReach = 4;
/// How far the edge filter looks, in pixels.
constexpr float kFilterReach = 6;
/// The frames at rest before the warm-up begins: those of a game's start-up go by untouched.
constexpr int kFramesBeforeWarmUp = 8;

/// A speck in the corner pixel of any picture, drawn without a transform, in both windings so that one is seen.
Prop CornerSpeck() {
  // Without a transform these are clip coordinates, with (-1, -1) the lower left corner. The legs
  // span 0.005 of each side, so 9.6 by 5.4 pixels at 1920 x 1080, enough to cover the centre of
  // the corner pixel.
  const Vec3 corners[] = {{-1, -1, 0}, {-0.99f, -1, 0}, {-1, -0.99f, 0}};
  Geometry::Piece piece;
  for (const Vec3& corner : corners) {
    piece.vertices.push_back({corner, {0, 1, 0}, glm::u8vec4{255}, glm::u8vec4{0}});
    piece.bounds.Add(corner);
  }
  piece.indices = {0, 1, 2, 0, 2, 1};
  Prop prop;
  prop.geometry = std::make_shared<const Geometry>(std::vector{piece});
  prop.bounds = piece.bounds;
  prop.castsShadow = true;
  return prop;
}

}  // namespace

ScenePass::Targets::Targets(const SceneView& view)
    : raw(view.projector.size),
      smooth(view.projector.size),
      withCards(view.projector.size),
      staleDepths(view.projector.size, kMostRects),
      fxaa(view.fxaa) {
  // The edge filter samples raw, so it must be a plain texture then. Otherwise raw is
  // multisampled, and the depth buffer must have the same number of samples as the colour.
  view.fxaa ? raw.AddTexture(GL_RGBA8, GL_LINEAR) : raw.AddBuffer(GL_RGBA8, kSamples);
  raw.AddBuffer(GL_DEPTH_COMPONENT24, view.fxaa ? 0 : kSamples);
  smooth.AddBuffer(GL_RGBA8);
  withCards.AddBuffer(GL_RGBA8);
  // The same format as the depths of raw, because OpenGL copies depths only between equal formats.
  withCards.AddBuffer(GL_DEPTH_COMPONENT24);
}

const Gl::Target& ScenePass::Draw(const Camera& camera, RenderStats& stats) {
  m_framesAtRest = 0;
  Follow(SceneView(camera));
  m_particles.Collect(m_view);
  m_stage.Update(m_particles.solids);
  // A refitted map shifts the texels under every shadow, so patching is not enough. This has to
  // come before FindChanges, which reads both m_valid and the map's texel size.
  if (m_shadows.Update(m_view, m_stage, m_batcher, stats.shadow)) m_valid = false;

  const DirtyRegion region = FindChanges();
  if (!region.Empty()) {
    Redraw(region, stats.scene);
    SmoothEdges(region, stats.scene);
  }
  m_valid = true;
  // The shadow map and FindChanges both read the list of changes, so it may be emptied only after
  // both.
  m_stage.ForgetChanges();
  m_batcher.DropUnused();

  if (m_particles.cards.vertices.empty()) return m_targets->smooth;
  DrawCards(stats.scene);
  return m_targets->withCards;
}

void ScenePass::Rest(GLuint framebuffer) {
  m_stage = {};
  m_shadows.Forget();
  m_particles.cards = {};
  m_batcher.DropUnused();
  m_valid = false;
  // Counts first, so the ninth frame at rest in a row is the first to warm up. Draw sets the count
  // back to 0.
  if (++m_framesAtRest > kFramesBeforeWarmUp) WarmUp(framebuffer);
}

// The software renderer builds the code for each program, way of blending and kind of copy the first time that it is
// asked for it, and pages in a new target's memory the first time it is touched. One pixel of each does both.
void ScenePass::WarmUp(GLuint framebuffer) {
  SceneView view;
  view.projector.size = SceneView::PictureSize();
  // The default view has no FXAA. Targets of another size or with the filter stay as they are, and
  // the step is not used up.
  if (m_targets && !m_targets->Suit(view)) return;
  // Copies between framebuffers obey the scissor rectangle, and one left from earlier drawing
  // could cut off the corner pixel.
  glDisable(GL_SCISSOR_TEST);
  const Rect pixel{Vec2{0}, Vec2{1}};
  switch (m_warmUpSteps++) {
    case 0:
      m_targets.emplace(view);
      break;
    case 1:
      m_targets->smooth.Bind();
      m_targets->raw.Copy(pixel);
      break;
    case 2:
      m_targets->withCards.Bind();
      m_targets->raw.Copy(pixel, GL_DEPTH_BUFFER_BIT);
      m_targets->smooth.Copy(pixel);
      break;
    case 3:
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      m_targets->smooth.Copy(pixel);
      m_targets->withCards.Copy(pixel);
      break;
    case 4:
    case 5: {
      const Prop speck = CornerSpeck();
      // The switch has already counted on, so 5 means that step 4 is running. The shadow map is
      // prepared there because step 5 binds its texture.
      if (m_warmUpSteps == 5) {
        m_shadows.Prepare(Sun().ShadowMapSize(), speck, m_batcher);
        break;
      }
      m_targets->raw.Bind();
      Gl::Scissor(pixel);
      glEnable(GL_DEPTH_TEST);
      glBindTexture(GL_TEXTURE_2D, m_shadows.GetTexture());
      const Projector corner{Mat4{1}, view.projector.size};
      PassStats unseen;
      for (const Gl::Program* program : {&m_softShadowProgram, &m_hardShadowProgram, &m_noShadowProgram}) {
        program->Use();
        program->Set("toClip", Mat4{1});
        // Redraw draws opaque props without blending and the others with it, so three programs
        // make six draws.
        for (const bool blend : {false, true}) {
          blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
          m_batcher.Add(speck, &Geometry::visible, corner, {&pixel, 1});
          m_batcher.Draw(unseen);
        }
      }
      break;
    }
    default:
      // Holds the counter still, so that a long rest cannot overflow it.
      m_warmUpSteps = 6;
  }
}

void ScenePass::Follow(const SceneView& view) {
  if (!m_targets || !m_targets->Suit(view)) m_targets.emplace(view);
  // Both comparisons need the values of the last drawn frame, so they come before the assignments
  // below. When the camera stops, the view is equal but hurried falls back to false, and that
  // difference forces one more full redraw, now with soft shadows.
  const bool hurried = m_software && view != m_view && Time::Frame() == m_lastFrame + 1;
  if (view != m_view || hurried != m_hurried) m_valid = false;
  m_view = view;
  m_hurried = hurried;
  m_lastFrame = Time::Frame();
}

DirtyRegion ScenePass::FindChanges() const {
  DirtyRegion region(m_view.projector.size, kMostRects);
  if (!m_valid) region.MarkAll();
  for (const Prop& prop : m_stage.Changed()) {
    Bounds bounds = prop.bounds;
    if (prop.castsShadow && m_view.shadowMapSize > 0) {
      // Grown before the shadow is added, so that the blur is allowed for round the prop and its
      // shadow alike. With texels of 0.05 units the margin is 0.2.
      const float blur = m_shadows.TexelSize() * kShadowReach;
      bounds = m_view.WithShadow({bounds.min - blur, bounds.max + blur}, m_stage.Floor());
    }
    const Rect pixels = m_view.projector.Cover(bounds);
    // A changed pixel alters the filter's result for its neighbours too, so they have to be redone
    // with it.
    if (!pixels.Empty()) region.Mark(pixels.Grown(m_view.fxaa ? kFilterReach : 0));
  }
  return region;
}

void ScenePass::Redraw(const DirtyRegion& region, PassStats& stats) {
  m_targets->raw.Bind();
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // Scales the colour along with the alpha: a channel of 0.8 at alpha 0.5 is stored as 0.4.
  const Vec4 background = m_view.background.WithAlpha(1).Rgba() * m_view.background.a;
  if (region.Whole()) {
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    m_backgroundProgram.Use();
    m_backgroundProgram.Set("color", background);
    m_painter.Paint(region.Rects(), m_view.projector.size, stats);
  }

  // Painting the background may have left another program in use, so this cannot move above it.
  UseMeshProgram();
  for (const Rect& pixels : region.Rects()) {
    Gl::Scissor(pixels);
    glDisable(GL_BLEND);
    // See-through props blend with what lies behind them, so the opaque ones must be there first.
    DrawProps(true, pixels, stats);
    glEnable(GL_BLEND);
    DrawProps(false, pixels, stats);
    // Marks pile up over frames without cards, until DrawCards needs the depths.
    m_targets->staleDepths.Mark(pixels);
  }
}

void ScenePass::UseMeshProgram() const {
  const bool shadowed = m_view.shadowMapSize > 0;
  const Gl::Program& program = !shadowed ? m_noShadowProgram : m_hurried ? m_hardShadowProgram : m_softShadowProgram;
  program.Use();
  program.Set("toClip", m_view.projector.matrix);
  program.Set("eye", m_view.eye);
  program.Set("toSun", -m_view.sunDirection);
  program.Set("sunColor", m_view.sunColor);
  program.Set("skyColor", m_view.skyColor);
  program.Set("groundColor", m_view.groundColor);
  // At size 0 the ShadowMap holds no texture, and GetTexture would read an empty optional.
  if (!shadowed) return;
  program.Set("toShadowMap", m_shadows.Matrix());
  program.Set("texelSize", m_shadows.TexelSize());
  program.Set("texelStep", 1.0f / m_view.shadowMapSize);
  glBindTexture(GL_TEXTURE_2D, m_shadows.GetTexture());
}

void ScenePass::DrawProps(bool opaque, const Rect& pixels, PassStats& stats) {
  for (const Prop& prop : m_stage.Props()) {
    if (prop.Opaque() == opaque) m_batcher.Add(prop, &Geometry::visible, m_view.projector, {&pixels, 1});
  }
  m_batcher.Draw(stats);
}

void ScenePass::SmoothEdges(const DirtyRegion& region, PassStats& stats) {
  m_targets->smooth.Bind();
  glDisable(GL_BLEND);
  if (m_view.fxaa) {
    glBindTexture(GL_TEXTURE_2D, m_targets->raw.GetTexture());
    m_fxaaProgram.Use();
    m_fxaaProgram.Set("pixel", 1.0f / Vec2{m_view.projector.size});
    m_painter.Paint(region.Rects(), m_view.projector.size, stats);
  } else {
    // The copy also merges the four samples of each pixel into one.
    for (const Rect& pixels : region.Rects()) m_targets->raw.Copy(pixels);
  }
}

void ScenePass::DrawCards(PassStats& stats) {
  m_targets->withCards.Bind();
  // Only redrawn places are brought up to date, so nothing drawn into withCards may change its
  // depths.
  for (const Rect& pixels : m_targets->staleDepths.Rects()) m_targets->raw.Copy(pixels, GL_DEPTH_BUFFER_BIT);
  m_targets->staleDepths.Clear();
  // The colours are copied whole, since the last frame's particles may be anywhere.
  m_targets->smooth.Copy({Vec2{0}, m_view.projector.size});
  m_sprites.Draw(m_particles.cards, m_view.projector.matrix, stats);
}

}  // namespace Quarvel
