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
constexpr float kLeastWidth = 12;
/// Towards the horizon shadows end at this many times the camera's height.
constexpr float kReachInHeights = 6;
constexpr float kDepthMargin = 8;
/// Pushes the casters' depths back, so that surfaces do not shadow themselves: by their slope, and by a fixed amount.
constexpr Vec2 kDepthBias{1.5f, 6};

/// In the sun's space: round the part of the view in which there can be shadows, and all that lies sunwards of it.
Bounds NeededArea(const View& view, const Stage& stage) {
  const Mat4 toSun = glm::mat4_cast(glm::inverse(view.sunRotation));
  const Bounds& casters = stage.Casters();
  const float reach = std::min(view.farPlane, kReachInHeights * std::max(view.eye.y, kLeastWidth));
  Bounds seen;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    const Vec3 ray = view.rotation * Vec3{corner * view.spread, 1};
    for (const float level : {stage.Floor(), casters.max.y}) {
      const float distance = glm::clamp((view.eye.y - level) / std::max(-ray.y, 1e-4f), 0.0f, reach);
      seen.Add(Vec3{toSun * Vec4{view.eye + ray * distance, 1}});
    }
  }
  const Bounds cast = casters.Transformed(toSun);
  const float sunwards = (casters.max.y - stage.Floor()) / std::max(-view.SunDirection().y, 0.1f);
  const Rect across = Rect{seen.min, seen.max}.Intersection({cast.min, cast.max});
  if (across.Empty()) return {};
  return {{across.min, seen.min.z - sunwards}, {across.max, seen.max.z}};
}

bool Holds(const Bounds& outer, const Bounds& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

}  // namespace

bool ShadowMap::Update(const View& view, const Stage& stage, MeshBatcher& batcher, PassStats& stats) {
  if (m_projector.size.x != view.shadowMapSize) Allocate(view.shadowMapSize);
  if (!m_all) return false;

  DirtyRegion resting(m_projector.size), all(m_projector.size);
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
    Paint(*m_resting, m_clearProgram, resting, stats);
    DrawCasters(stage, false, resting, batcher, stats);
  }
  if (!all.Empty()) {
    glBindTexture(GL_TEXTURE_2D, m_resting->GetTexture());
    Paint(*m_all, m_copyProgram, all, stats);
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

bool ShadowMap::Fit(const View& view, const Stage& stage) {
  Bounds needed = stage.Casters().Empty() ? Bounds{} : NeededArea(view, stage);
  const bool usable = !m_area.Empty() && m_sunRotation == view.sunRotation;
  if (needed.Empty()) needed = usable ? m_area : Bounds{Vec3{0}, Vec3{0}};
  const float width = std::max({needed.Size().x, needed.Size().y, kLeastWidth});
  if (usable && Holds(m_area, needed) && m_area.Size().x < width * kLoosest) return false;

  const float side = std::pow(kWidthStep, std::ceil(std::log(width * kSlack) / std::log(kWidthStep)));
  const float texel = side / m_projector.size.x;
  const Vec2 center = glm::round(Vec2{needed.Center()} / texel) * texel;
  m_area = {{center - side / 2, needed.min.z - kDepthMargin}, {center + side / 2, needed.max.z + kDepthMargin}};
  m_sunRotation = view.sunRotation;
  m_projector.matrix =
      glm::orthoLH_NO(m_area.min.x, m_area.max.x, m_area.min.y, m_area.max.y, m_area.min.z, m_area.max.z) *
      glm::mat4_cast(glm::inverse(m_sunRotation));
  return true;
}

void ShadowMap::Paint(const Gl::Target& target, const Gl::Program& program, const DirtyRegion& region,
                      PassStats& stats) {
  target.Bind();
  Gl::Scissor(region.Extent());
  program.Use();
  m_painter.Paint(region, stats);
}

void ShadowMap::DrawCasters(const Stage& stage, bool restless, const DirtyRegion& region, MeshBatcher& batcher,
                            PassStats& stats) {
  for (const Prop& prop : stage.Props()) {
    if (prop.castsShadow && prop.restless == restless) batcher.Add(prop, &Geometry::casting, m_projector, region);
  }
  // The outermost texels stay clear: they are what is read for everything beyond the map.
  Gl::Scissor(region.Extent().Intersection(Rect{Vec2{0}, m_projector.size}.Grown(-1)));
  m_casterProgram.Use();
  m_casterProgram.Set("toClip", m_projector.matrix);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kDepthBias.x, kDepthBias.y);
  batcher.Draw(stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Quarvel
