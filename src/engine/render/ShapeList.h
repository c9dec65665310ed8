// A model that has been read and checked. Its triangles are made only when somebody asks, which a run that never
// draws does not.
#pragma once

#include <memory>

#include "engine/assets/Element.h"
#include "engine/render/Geometry.h"

namespace Quarvel {

class ShapeList {
 public:
  /// Of a <model>, or of the shapes inside any other element. Equal shapes give the same list, wherever they are
  /// written, and so are drawn together. Throws an AssetError for a fault in them.
  static std::shared_ptr<const ShapeList> Of(const Element& source);

  explicit ShapeList(const Element& source);
  ~ShapeList();

  const std::shared_ptr<const Geometry>& GetGeometry() const;

 private:
  struct Setting;
  struct Entry;

  void Read(const Element& element, Setting setting);

  mutable std::vector<Entry> m_entries;
  mutable std::shared_ptr<const Geometry> m_geometry;
};

}  // namespace Quarvel
