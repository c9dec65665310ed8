#include "screens/guide/PenetrateMask.h"

#include "core/EventMgr.h"
#include "screens/guide/Guide.h"

namespace Quarvel {

// Only the front object gets the tap, as it would without the guide, so one tap is one step whatever lies behind.
void PenetrateMask::OnClick(const PointerEvent& event) {
  const std::vector<Node*> rayResult = Input::RaycastAll(event.position);
  const auto front = std::ranges::find_if(
      rayResult, [this](const Node* node) { return node != &GetNode() && !node->Get<IgnoreEventRaycast>(); });
  if (front == rayResult.end()) return;

  GetNode().Parent()->Require<Guide>().InvokeIndexAction(index++);
  EventMgr::Instance().Excute(EventType::ShowNewGuideEvent);
  Input::SendClick(**front, event);
}

}  // namespace Quarvel
