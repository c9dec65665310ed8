// For authoring a camera table: on the main camera, comes nearer frame by frame until the lot fills the screen.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class CameraAdapter : public Component {
 public:
  /// The search has arrived when the right-top marker is this far across the screen, up to `kMaxVPX`.
  static constexpr float kVPX = 0.89f;
  static constexpr float kMaxVPX = 0.99f;

  /// The search ends with the markers, and with the next search.
  void Init(Node& tCenter, Node& tRightTop, Node& tLeftBottom);

 protected:
  void OnFirstFrame() override;

 private:
  Routine Search(Handle<Node> center, Handle<Node> rightTop, Handle<Node> leftBottom);
  float ViewportX(const Node& marker) const;

  RoutineHandle m_search;
};

}  // namespace Quarvel
