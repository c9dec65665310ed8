#include "engine/render/ScenePass.h"

#include "engine/base/Time.h"

namespace Quarvel {
namespace {

constexpr int kSamples = 4;
/// How far the blur of a shadow's edge reaches, in texels of its map.
constexpr float kShadowReach = 4;
/// How far the edge filter looks, in pixels.
constexpr float kFilterReach = 6;

}  // namespace

const Gl::Target& ScenePass::Draw(const Camera& camera, RenderStats& stats) {
  View view(camera);
  if (view.projector.size != m_view.projector.size || view.fxaa != m_view.fxaa) Allocate(view);
  const bool hurried = m_software && view != m_view && Time::Frame() == m_lastFrame + 1;
  if (view != m_view || hurried != m_hurried) m_valid = false;
  m_view = view;
  m_hurried = hurried;
  m_lastFrame = Time::Frame();

  m_stage.Update();
  m_particles.Collect(m_view);
  if (m_shadows.Update(m_view, m_stage, m_batcher, stats.shadow)) m_valid = false;
  const DirtyRegion region = FindChanges();
  if (!region.Empty()) {
    DrawRegion(region, stats.scene);
    SmoothEdges(region, stats.scene);
  }
  m_valid = true;
  m_stage.ForgetChanges();
  m_batcher.DropUnused();
  return *m_smooth;
}

void ScenePass::Rest() {
  m_stage = {};
  m_shadows.Release();
  m_particles.cards = {};
  m_batcher.DropUnused();
  m_valid = false;
}

void ScenePass::Allocate(const View& view) {
  m_raw.emplace(view.projector.size);
  view.fxaa ? m_raw->AddTexture(GL_RGBA8, GL_LINEAR) : m_raw->AddBuffer(GL_RGBA8, kSamples);
  m_raw->AddBuffer(GL_DEPTH_COMPONENT24, view.fxaa ? 0 : kSamples);
  m_smooth.emplace(view.projector.size).AddTexture(GL_RGBA8, GL_NEAREST);
}

DirtyRegion ScenePass::FindChanges() {
  DirtyRegion region(m_view.projector.size);
  const auto mark = [&](const Rect& pixels) {
    if (!pixels.Empty()) region.Mark(pixels.Grown(m_view.fxaa ? kFilterReach : 0));
  };
  if (!m_valid) region.MarkAll();

  for (const Prop& prop : m_stage.Changed()) {
    Bounds bounds = prop.bounds;
    if (prop.castsShadow && m_view.shadowMapSize > 0) {
      const float blur = m_shadows.TexelSize() * kShadowReach;
      bounds = m_view.WithShadow({bounds.min - blur, bounds.max + blur}, m_stage.Floor());
    }
    mark(m_view.projector.Cover(bounds));
  }

  std::ranges::for_each(m_fleeting, mark);
  m_fleeting = m_particles.covered;
  for (const Prop& prop : m_stage.Props()) {
    if (!prop.Opaque()) m_fleeting.push_back(m_view.projector.Cover(prop.bounds));
  }
  std::ranges::for_each(m_fleeting, mark);
  return region;
}

void ScenePass::DrawRegion(const DirtyRegion& region, PassStats& stats) {
  m_raw->Bind();
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  const Vec4 background = m_view.background.WithAlpha(1).Rgba() * m_view.background.a;
  if (m_valid) {
    Gl::Scissor(region.Extent());
    m_backgroundProgram.Use();
    m_backgroundProgram.Set("color", background);
    m_painter.Paint(region, stats);
  } else {
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  UseMeshProgram();
  DrawProps(true, region, stats);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawProps(false, region, stats);
  m_sprites.Draw(m_particles.cards, m_view.projector.matrix, stats);
}

void ScenePass::UseMeshProgram() {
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

void ScenePass::DrawProps(bool opaque, const DirtyRegion& region, PassStats& stats) {
  for (const std::vector<Prop>* props : {&m_stage.Props(), &std::as_const(m_particles.solids)}) {
    for (const Prop& prop : *props) {
      if (prop.Opaque() == opaque) m_batcher.Add(prop, &Geometry::visible, m_view.projector, region);
    }
  }
  m_batcher.Draw(stats);
}

void ScenePass::SmoothEdges(const DirtyRegion& region, PassStats& stats) {
  m_smooth->Bind();
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  if (m_view.fxaa) {
    glBindTexture(GL_TEXTURE_2D, m_raw->GetTexture());
    m_fxaaProgram.Use();
    m_fxaaProgram.Set("pixel", 1.0f / Vec2{m_raw->Size()});
    m_painter.Paint(region, stats);
  } else {
    m_raw->Copy(region.Extent(), {0, 0});
  }
}

}  // namespace Quarvel
