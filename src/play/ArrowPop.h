// The tutorial's arrow, which bobs over a car the way that it should be swiped.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class ArrowPop : public Component {
 public:
  /// `type` is "up", "down", "left" or "right". The arrow is placed once, and does not follow the target.
  void StartMove(std::string_view type, const Node& target);

 protected:
  void Bind(Fields& fields) override;

 private:
  Handle<Node> iconTra;
  /// Drawn pointing up.
  Handle<Node> m_arrow;
  /// Canvas units and seconds of one leg.
  float dis = 1;
  float time = 1;
};

}  // namespace Quarvel
