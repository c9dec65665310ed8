// Lays copies of a pattern along a parent that has been stretched, at the pattern's own size: dashes on a road of any
// length. The node's children, each with a Mesh, are the patterns; they are used in turn and are not shown themselves.
#pragma once

#include "engine/scene/Component.h"

namespace Quarvel {

class Tiling : public Component {
 public:
  enum class Axis { X, Y, Z };

  Axis axis = Axis::Z;
  /// The length of one pattern. The copies are squeezed a little so that a whole number of them fits.
  float pitch = 1;
  /// Added to the length to cover, which is otherwise the parent's scale along the axis.
  float extra = 0;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  /// Not before, since the parent is stretched after it has been made.
  void OnFirstFrame() override;
};

}  // namespace Quarvel
