// The exit gate. Its node is named after its theme ("CityLeftControlPole"), which decides how it opens. It stays open
// for two seconds after the last car, and closes by itself.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Particles;

class ControlPole : public Component {
 public:
  /// How one theme's gate moves.
  struct Style;

  void TurnUp();
  /// Does nothing: the gate closes by itself once it has been open long enough.
  void TurnDown() {}
  /// Fires the ribbon at the gate's pivot.
  void PlayEffect();

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;
  void OnStep() override;

 private:
  /// One step towards open or closed; false when it is there.
  bool Move(bool open);
  Routine Hold();

  std::string type;
  const Style* m_style = nullptr;
  Handle<Node> poleTra;
  Handle<Node> basePoint;
  Vec3 baseVec3{0};
  Handle<Particles> colorRibborn;

  /// Each physics step: degrees of a tilting arm and of a swinging gate, units of a sliding one.
  float inclineSpeed = 2.5f;
  float reverseSpeed = 2.5f;
  float downUpSpeed = 0.1f;

  bool shouldMove = false;
  bool Up = false;
  int waitTime = 0;
  RoutineHandle m_hold;
};

}  // namespace Quarvel
