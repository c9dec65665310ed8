// The sign that bobs over a building which can still be upgraded.
#pragma once

#include "city/signs/CityFollower.h"

namespace Quarvel {

class UpSignControl : public CityFollower {
 public:
  UpSignControl() : CityFollower(kSignDistance) {}

  /// The sign's node hangs `offset` from the slot, out at the plot's edge; its pin reaches back over the building, so
  /// that nobody takes it for a neighbour's.
  void StartMove(Node& slot, Vec2 offset) {
    HangOver(slot, offset);
    Node& pin = GetNode().At("Pin");
    pin.SetAnchoredPosition({-offset.x, pin.AnchoredPosition().y});
  }

 protected:
  void OnFrame() override {
    m_rise += up ? speed : -speed;
    if (m_rise > maxY || m_rise < minY) up = !up;
  }

 private:
  static constexpr float maxY = 50;
  static constexpr float minY = 0;
  /// Canvas units a frame.
  static constexpr float speed = 1;

  bool up = true;
};

}  // namespace Quarvel
