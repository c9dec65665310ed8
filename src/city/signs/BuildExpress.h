// The bubble with a glad face that floats up from a complete building when it is tapped.
#pragma once

#include "city/signs/CityFollower.h"

namespace Quarvel {

class BuildExpress : public CityFollower {
 public:
  BuildExpress() : CityFollower(kBubbleDistance) {}

  void StartMove(Node& slot, bool left);

 protected:
  void Bind(Fields& fields) override;
  void OnFrame() override;

 private:
  /// Where the face goes.
  Handle<Node> m_frame;
};

}  // namespace Quarvel
