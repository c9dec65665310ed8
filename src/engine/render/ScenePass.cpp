#include "engine/render/ScenePass.h"

#include "engine/base/Time.h"

namespace Quarvel {
namespace {

constexpr int kSamples = 4;
/// Each rectangle takes its own draw calls.
constexpr std::size_t kMostRects = 4;
/// How far the blur of a shadow's edge reaches, in texels of its map.
constexpr float kShadowReach = 4;
/// How far the edge filter looks, in pixels.
constexpr float kFilterReach = 6;

}  // namespace

ScenePass::Targets::Targets(const SceneView& view)
    : raw(view.projector.size),
      smooth(view.projector.size),
      withCards(view.projector.size),
      staleDepths(view.projector.size, kMostRects) {
  view.fxaa ? raw.AddTexture(GL_RGBA8, GL_LINEAR) : raw.AddBuffer(GL_RGBA8, kSamples);
  raw.AddBuffer(GL_DEPTH_COMPONENT24, view.fxaa ? 0 : kSamples);
  smooth.AddBuffer(GL_RGBA8);
  withCards.AddBuffer(GL_RGBA8);
  withCards.AddBuffer(GL_DEPTH_COMPONENT24);
}

const Gl::Target& ScenePass::Draw(const Camera& camera, RenderStats& stats) {
  Follow(SceneView(camera));
  m_particles.Collect(m_view);
  m_stage.Update(m_particles.solids);
  if (m_shadows.Update(m_view, m_stage, m_batcher, stats.shadow)) m_valid = false;

  const DirtyRegion region = FindChanges();
  if (!region.Empty()) {
    Redraw(region, stats.scene);
    SmoothEdges(region, stats.scene);
  }
  m_valid = true;
  m_stage.ForgetChanges();
  m_batcher.DropUnused();

  if (m_particles.cards.vertices.empty()) return m_targets->smooth;
  DrawCards(stats.scene);
  return m_targets->withCards;
}

void ScenePass::Rest() {
  m_stage = {};
  m_shadows.Release();
  m_particles.cards = {};
  m_batcher.DropUnused();
  m_valid = false;
}

void ScenePass::Follow(const SceneView& view) {
  if (view.projector.size != m_view.projector.size || view.fxaa != m_view.fxaa) m_targets.emplace(view);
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
      const float blur = m_shadows.TexelSize() * kShadowReach;
      bounds = m_view.WithShadow({bounds.min - blur, bounds.max + blur}, m_stage.Floor());
    }
    const Rect pixels = m_view.projector.Cover(bounds);
    if (!pixels.Empty()) region.Mark(pixels.Grown(m_view.fxaa ? kFilterReach : 0));
  }
  return region;
}

void ScenePass::Redraw(const DirtyRegion& region, PassStats& stats) {
  m_targets->raw.Bind();
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  const Vec4 background = m_view.background.WithAlpha(1).Rgba() * m_view.background.a;
  if (region.Whole()) {
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    m_backgroundProgram.Use();
    m_backgroundProgram.Set("color", background);
    m_painter.Paint(region.Rects(), m_view.projector.size, stats);
  }

  UseMeshProgram();
  for (const Rect& pixels : region.Rects()) {
    Gl::Scissor(pixels);
    glDisable(GL_BLEND);
    DrawProps(true, pixels, stats);
    glEnable(GL_BLEND);
    DrawProps(false, pixels, stats);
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
    for (const Rect& pixels : region.Rects()) m_targets->raw.Copy(pixels);
  }
}

void ScenePass::DrawCards(PassStats& stats) {
  m_targets->withCards.Bind();
  for (const Rect& pixels : m_targets->staleDepths.Rects()) m_targets->raw.Copy(pixels, GL_DEPTH_BUFFER_BIT);
  m_targets->staleDepths.Clear();
  m_targets->smooth.Copy({Vec2{0}, m_view.projector.size});
  m_sprites.Draw(m_particles.cards, m_view.projector.matrix, stats);
}

}  // namespace Quarvel
