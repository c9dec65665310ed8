#include "engine/render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quarvel {
namespace {

/// The map covers this much more than is needed, so that a panning camera goes a while without a new one.
constexpr float kSlack = 1.12f;
/// The widths that a map may have are powers of this. A map that only slides then keeps its texels, and its shadows
/// do not shimmer.
constexpr float kWidthStep = 1.12f;
/// A map that has become this much wider than is needed is too coarse.
constexpr float kLoosest = 1.5f;
constexpr float kLeastWidth = 4;
/// Towards the horizon shadows end at this many times the camera's height, or at this distance from a low camera.
constexpr float kReachInHeights = 6;
constexpr float kLeastReach = 80;
constexpr float kDepthMargin = 4;
constexpr std::size_t kMostRects = 24;
/// Pushes the casters' depths back, so that surfaces do not shadow themselves: by their slope, and by a fixed amount.
constexpr Vec2 kDepthBias{1.5f, 8};

/// To the sun's space: x and y are the x and z at which a point's shadow meets the ground, and z is its depth below it.
/// The texels so line up with the streets, and the straight edges of cars and houses cast shadows without steps.
Mat4 ToSun(const SceneView& view) { return glm::mat3{Vec3{1, 0, 0}, Vec3{view.shadowFall, -1}, Vec3{0, 1, 0}}; }

/// In the sun's space, round the part of the view in which there can be shadows.
Bounds NeededArea(const SceneView& view, const Stage& stage) {
  const Bounds& casters = stage.Casters();
  const float reach = std::min(view.farPlane, std::max(kReachInHeights * view.eye.y, kLeastReach));
  Bounds seen;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    const Vec3 ray = view.rotation * Vec3{corner * view.spread, 1};
    for (const float level : {stage.Floor(), casters.max.y}) {
      const float distance = glm::clamp((view.eye.y - level) / std::max(-ray.y, 1e-4f), 0.0f, reach);
      seen.Add(Vec3{ToSun(view) * Vec4{view.eye + ray * distance, 1}});
    }
  }
  const Bounds cast = casters.Transformed(ToSun(view));
  const Rect across = Rect{seen.min, seen.max}.Intersection({cast.min, cast.max});
  if (across.Empty()) return {};
  return {{across.min, -casters.max.y}, {across.max, -stage.Floor()}};
}

bool Holds(const Bounds& outer, const Bounds& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

}  // namespace

bool ShadowMap::Update(const SceneView& view, const Stage& stage, MeshBatcher& batcher, PassStats& stats) {
  if (m_projector.size.x != view.shadowMapSize) Allocate(view.shadowMapSize);
  if (!m_all) return false;

  DirtyRegion resting(m_projector.size, kMostRects), all(m_projector.size, kMostRects);
  const bool refitted = Fit(view, stage);
  if (refitted) {
    resting.MarkAll();
    all.MarkAll();
  }
  for (const Bounds& bounds : stage.RestingChanges()) resting.Mark(m_projector.Cover(bounds));
  for (const Prop& prop : stage.Changed()) {
    if (prop.castsShadow) all.Mark(m_projector.Cover(prop.bounds));
  }

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  if (!resting.Empty()) {
    Clear(resting, stats);
    DrawCasters(stage, false, resting, batcher, stats);
  }
  if (!all.Empty()) {
    Restore(all, stats);
    DrawCasters(stage, true, all, batcher, stats);
  }
  return refitted;
}

void ShadowMap::Allocate(int size) {
  m_projector.size = glm::ivec2{size};
  m_area = {};
  m_resting.reset();
  m_all.reset();
  if (size == 0) return;
  m_resting.emplace(m_projector.size).AddTexture(GL_DEPTH_COMPONENT16, GL_NEAREST);
  m_all.emplace(m_projector.size).AddTexture(GL_DEPTH_COMPONENT16, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

// Touching the new map pages its memory in, and has the software renderer build the code for the whole copy and for
// the casters.
void ShadowMap::Prepare(int size, const Prop& caster, MeshBatcher& batcher) {
  if (m_projector.size.x != size) Allocate(size);
  if (!m_all) return;
  m_resting->Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  m_all->Bind();
  m_resting->Copy(Rect{Vec2{0}, m_projector.size}, GL_DEPTH_BUFFER_BIT);
  const Rect corner{Vec2{0}, Vec2{1}};
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  batcher.Add(caster, &Geometry::casting, {Mat4{1}, m_projector.size}, {&corner, 1});
  m_casterProgram.Use();
  m_casterProgram.Set("toClip", Mat4{1});
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kDepthBias.x, kDepthBias.y);
  PassStats unseen;
  batcher.Draw(unseen);
  glDisable(GL_POLYGON_OFFSET_FILL);
  m_area = {};
}

bool ShadowMap::Fit(const SceneView& view, const Stage& stage) {
  Bounds needed = stage.Casters().Empty() ? Bounds{} : NeededArea(view, stage);
  const bool usable = !m_area.Empty() && m_shadowFall == view.shadowFall;
  if (needed.Empty() && usable) return false;
  if (needed.Empty()) needed = {Vec3{0}, Vec3{0}};
  const Vec2 width = glm::max(Vec2{needed.Size()}, kLeastWidth);
  if (usable && Holds(m_area, needed) && glm::all(glm::lessThan(Vec2{m_area.Size()}, width * kLoosest))) return false;

  const Vec2 side = glm::pow(Vec2{kWidthStep}, glm::ceil(glm::log(width * kSlack) / std::log(kWidthStep)));
  const Vec2 texel = side / Vec2{m_projector.size};
  const Vec2 center = glm::round(Vec2{needed.Center()} / texel) * texel;
  m_area = {{center - side / 2.0f, needed.min.z - kDepthMargin}, {center + side / 2.0f, needed.max.z + kDepthMargin}};
  m_shadowFall = view.shadowFall;
  m_projector.matrix =
      glm::orthoLH_NO(m_area.min.x, m_area.max.x, m_area.min.y, m_area.max.y, m_area.min.z, m_area.max.z) * ToSun(view);
  return true;
}

void ShadowMap::Clear(const DirtyRegion& region, PassStats& stats) {
  m_resting->Bind();
  if (region.Whole()) return glClear(GL_DEPTH_BUFFER_BIT);
  m_clearProgram.Use();
  m_painter.Paint(region.Rects(), m_projector.size, stats);
}

void ShadowMap::Restore(const DirtyRegion& region, PassStats& stats) {
  m_all->Bind();
  if (region.Whole()) return m_resting->Copy(region.Rects().front(), GL_DEPTH_BUFFER_BIT);
  glBindTexture(GL_TEXTURE_2D, m_resting->GetTexture());
  m_copyProgram.Use();
  m_painter.Paint(region.Rects(), m_projector.size, stats);
}

void ShadowMap::DrawCasters(const Stage& stage, bool restless, const DirtyRegion& region, MeshBatcher& batcher,
                            PassStats& stats) {
  for (const Prop& prop : stage.Props()) {
    if (prop.castsShadow && prop.restless == restless)
      batcher.Add(prop, &Geometry::casting, m_projector, region.Rects());
  }
  // Outside the region a caster only writes again what is there already. The outermost texels stay clear: they are what
  // is read for everything beyond the map.
  Gl::Scissor(Rect{Vec2{0}, m_projector.size}.Grown(-1));
  m_casterProgram.Use();
  m_casterProgram.Set("toClip", m_projector.matrix);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kDepthBias.x, kDepthBias.y);
  batcher.Draw(stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Quarvel
