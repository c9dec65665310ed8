// A screen object that hangs over something in the city, and shrinks as the camera draws back.
#pragma once

#include "core/Follow.h"

namespace Quarvel {

class CityFollower : public Component {
 public:
  /// The camera distances at which signs and effects, and speech bubbles, have their drawn size.
  static constexpr float kSignDistance = 28;
  static constexpr float kBubbleDistance = 42;

  explicit CityFollower(float fullSizeDistance, float baseScale = 1)
      : m_fullSizeDistance(fullSizeDistance), m_baseScale(baseScale) {}

  /// `offset` is in canvas units at full size. The follower ends with its target.
  void HangOver(Node& over, Vec2 offset = Vec2{0}) {
    target = over;
    mOffset = offset;
    m_started = true;
    Place();
  }

 protected:
  void OnLateFrame() override {
    if (target) {
      Place();
    } else if (m_started) {
      GetNode().Destroy();
    }
  }

  /// Added to the offset's height.
  float m_rise = 0;

 private:
  void Place() const {
    Follow::PlaceInDepth(GetNode(), target->Position(), m_fullSizeDistance, mOffset + Vec2{0, m_rise}, m_baseScale);
  }

  float m_fullSizeDistance;
  float m_baseScale;
  Handle<Node> target;
  Vec2 mOffset{0};
  bool m_started = false;
};

}  // namespace Quarvel
