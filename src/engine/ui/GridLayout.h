// Places the active children of its node in rows of equal cells, from the top, centred across the node's width.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class GridLayout : public Component {
 public:
  /// Runs by itself at the end of every frame; call it to have the positions at once.
  void Arrange();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }

 private:
  int m_columns = 1;
  Vec2 m_cell{100};
  Vec2 m_spacing{0};
  float m_padding = 0;       ///< Above the first row and below the last.
  bool m_fitHeight = false;  ///< Sizes the node to its rows, as the content of a ScrollView needs.
};

}  // namespace Quarvel
