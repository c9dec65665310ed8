// A ribbon through the last places of its parent, a moving screen node. The sprite is stretched along it, its top at
// the newest end.
#pragma once

#include <deque>

#include "engine/ui/Graphic.h"

namespace Quarvel {

class MyTrail : public Image {
 public:
  void Paint(Painter& painter) const override;

 protected:
  void Bind(Fields& fields) override;
  void OnLateFrame() override;
  void OnDisable() override { _lst.clear(); }

 private:
  Vec2 Head() const { return GetNode().Parent()->LocalPosition(); }

  /// Oldest first, in the space in which the parent moves.
  std::deque<Vec2> _lst;
  /// The most points kept, and the distance beyond which the next is taken.
  int _segment = 10;
  float _minDistance = 5;
  float _halfSegWidth = 15;
};

}  // namespace Quarvel
