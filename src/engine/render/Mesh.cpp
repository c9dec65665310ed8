/*
 * Keeps the look of one node's model: a shared ShapeList, plus the mesh's own paint, opacity and
 * shadow flag. Bind fills them from a template's fields, or code sets them directly, and geometry
 * and bounds are then derived from the ShapeList on request. The mesh joins its roster in OnEnable
 * and leaves it in OnDisable.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Roster.h"
#include "engine/render/ShapeList.h"
#include "engine/scene/Fields.h"

namespace Quarvel {

void Mesh::SetModel(const Model& model) { m_shapes = ShapeList::Of(model.root); }

void Mesh::CopyLook(const Mesh& other) {
  m_shapes = other.m_shapes;
  paint = other.paint;
  opacity = other.opacity;
  castShadow = other.castShadow;
}

void Mesh::SetMaterial(const Ref<Material>& material) {
  if (material) paint = material->color;
}

Tween Mesh::FadeTo(float target, float seconds) {
  return TweenValue(*this, opacity, target, seconds, [this](float value) { opacity = value; });
}

std::shared_ptr<const Geometry> Mesh::GetGeometry() const { return m_shapes ? m_shapes->GetGeometry() : nullptr; }

Bounds Mesh::WorldBounds() const {
  return m_shapes ? GetGeometry()->bounds.Transformed(GetNode().WorldMatrix()) : Bounds{};
}

void Mesh::Bind(Fields& fields) {
  fields.With("model", [&](std::string_view address) {
    // The template keeps the shapes, so that further copies do not read the model's file again.
    std::shared_ptr<const void>& made = fields.Source().made;
    if (!made && !address.empty()) made = ShapeList::Of(Assets::Load<Model>(address)->root);
    m_shapes = std::static_pointer_cast<const ShapeList>(made);
  });
  // Shapes written as children serve only where no model has given any.
  if (!m_shapes && !fields.Children().empty()) m_shapes = ShapeList::Of(fields.Source());
  // Read before `paint`, so that a paint given directly wins over the material's colour.
  SetMaterial(fields.Get<Ref<Material>>("material", nullptr));
  fields("paint", paint);
  fields("opacity", opacity);
  fields("castShadow", castShadow);
}

void Mesh::OnEnable() { Roster<Mesh>::Add(*this); }
void Mesh::OnDisable() { Roster<Mesh>::Remove(*this); }

}  // namespace Quarvel
