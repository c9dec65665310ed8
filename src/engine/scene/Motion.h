// Keeps a decoration moving about the pose that it has on its first frame: a wheel, a buoy, a boat, a walker's leg.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarvel {

class Motion : public Component {
 public:
  Vec3 spin{0};     ///< Degrees a second.
  Vec3 swing{0};    ///< Degrees to either side, there and back once a period.
  Vec3 bob{0};      ///< Distance to either side, likewise.
  Vec3 travel{0};   ///< Distance covered in a period, after which the node starts over.
  float pulse = 0;  ///< Share by which the scale grows and shrinks, likewise.
  float period = 2;
  float phase = 0;  ///< The share of a period that has passed at the start.
  /// Swings and bobs only while the parent is moving through the world.
  bool whileCarried = false;
  /// Goes on while the game is paused.
  bool realTime = false;

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  void FollowCarrier();

  Vec3 m_restPosition{0};
  Quat m_restRotation = kNoRotation;
  Vec3 m_restScale{1};
  double m_seconds = 0;
  float m_strength = 1;
  Vec2 m_carrierPlace{0};
};

}  // namespace Quarvel
