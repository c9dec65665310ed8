// What a recycling list (see BaseVerticalScrollView.h) asks of its rows and of the cells that show them.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel::Hrd {

/// A row knows its `height` in canvas units and its `index` in the list, from 0.
template <class Row>
concept ICellData = requires(const Row& row) {
  { row.height } -> std::convertible_to<float>;
  { row.index } -> std::convertible_to<int>;
};

/// The component on a cell's top node, whose anchor and pivot are `top`. Positions are the content's: 0 at its top
/// edge and negative below.
template <ICellData Row>
class ICellScript : public Component {
 public:
  Row cellData;

  float top() const { return GetNode().AnchoredPosition().y; }
  float bottom() const { return top() - cellData.height; }
  Node& GetSceneObject() const { return GetNode(); }
};

}  // namespace Quarvel::Hrd
