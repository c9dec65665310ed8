/*
 * Forwards a press on the list to the SkinItem cells below it. The press arms the cell under the
 * pointer, a drag of 12 pixels or more disarms them all, and the release clicks a cell that is
 * still armed.
 */
#include "screens/skins/SVTouchListener.h"

#include "screens/skins/SkinItem.h"

namespace Quarvel {

static_assert(SVTouchListener::kCritical >= Input::kDragThreshold, "shorter moves are not reported as drags");

std::vector<SkinItem*> SVTouchListener::Cells() const { return GetNode().GetAllBelow<SkinItem>(); }

void SVTouchListener::OnPointerDown(const PointerEvent& event) {
  for (SkinItem* cell : Cells()) cell->TouchBegin(event.position);
}

void SVTouchListener::OnDrag(const PointerEvent& event) {
  // Moving back towards the press point does not arm a cell again.
  if (glm::distance(event.position, event.pressPosition) < kCritical) return;
  for (SkinItem* cell : Cells()) cell->UpdateInside(false);
}

void SVTouchListener::OnPointerUp(const PointerEvent&) {
  for (SkinItem* cell : Cells()) cell->TouchEnd();
}

}  // namespace Quarvel
