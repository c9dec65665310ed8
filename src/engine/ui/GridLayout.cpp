/*
 * Computes each active child's position from its index among the active ones, overwriting its
 * anchor, size and position on every pass.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Fields.h"

namespace Quarvel {

void GridLayout::Bind(Fields& fields) {
  fields("columns", m_columns);
  fields("cell", m_cell);
  fields("spacing", m_spacing);
  fields("padding", m_padding);
  fields("fitHeight", m_fitHeight);
  // `Arrange` divides by the column count.
  if (m_columns < 1) fields.Source().Fail("needs at least one column");
}

void GridLayout::Arrange() {
  Node& node = GetNode();
  const Vec2 pitch = m_cell + m_spacing;
  // Measured from the top centre: 3 columns of 100 with spacing 10 start at -160.
  const float left = -(pitch.x * static_cast<float>(m_columns) - m_spacing.x) / 2;
  int count = 0;
  for (Node* child : node.Children()) {
    if (!child->ActiveSelf()) continue;
    const Vec2 place{count % m_columns, count / m_columns};
    const Vec2 lowerLeft{left + place.x * pitch.x, -m_padding - place.y * pitch.y - m_cell.y};
    child->SetAnchor({0.5f, 1});
    child->SetSize(m_cell);
    child->SetAnchoredPosition(lowerLeft + child->Pivot() * m_cell);
    ++count;
  }
  // Rounds up, so a part-filled last row counts: 7 children in 3 columns need 3 rows.
  const int rows = (count + m_columns - 1) / m_columns;
  const float height = rows > 0 ? pitch.y * static_cast<float>(rows) - m_spacing.y : 0;
  if (m_fitHeight) node.SetSize({node.Size().x, height + 2 * m_padding});
}

}  // namespace Quarvel
