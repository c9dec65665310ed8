// Shows a model at its node (see docs/models.md). The triangles are made when first needed, and shared by all copies.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Node.h"

namespace Quarvel {

struct Geometry;
class ShapeList;

class Mesh : public Component {
 public:
  /// The colour of the model's "paint" shapes.
  Color paint = kWhite;
  /// Below 1 the mesh is seen through and casts no shadow.
  float opacity = 1;
  bool castShadow = true;

  void SetModel(const Model& model);
  /// Shows what `other` shows, sharing its triangles.
  void CopyLook(const Mesh& other);
  /// Sets `paint`. Null changes nothing.
  void SetMaterial(const Ref<Material>& material);
  Tween FadeTo(float target, float seconds);

  /// Null without a model.
  std::shared_ptr<const Geometry> GetGeometry() const;
  Bounds WorldBounds() const;

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const ShapeList> m_shapes;
};

}  // namespace Quarvel
