// The hub's way to the city. It pulses while an upgrade is affordable, and a guide points at it until its first use.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class CityButton : public Component {
 public:
  static inline Handle<CityButton> Instance;

  /// Keeps the level and leaves for the city, or says from which level on that is possible.
  void OpenBuild();
  void CheckCoinEnoughUpBuild();
  void StopBuildBtnChange();
  /// After every tap on the start screen.
  void CheckBuildGuide();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  void StartPulse();
  Routine BuildBtnChange();

  Handle<Node> buildBtn;
  Handle<Node> buildRedPoint;
  Handle<Node> m_rtGuideMask;
  RoutineHandle buildCor;
  bool m_leaving = false;
};

}  // namespace Quarvel
