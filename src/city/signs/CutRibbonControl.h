// The scissors that cut the ribbon in front of a building when it is complete.
#pragma once

#include "city/signs/CityFollower.h"

namespace Quarvel {

class CutRibbonControl : public CityFollower {
 public:
  CutRibbonControl() : CityFollower(kSignDistance, kScale) {}

  void SetData(Node& slot);
  /// Hands the camera back. When the building has finished its area, the celebration opens the next plots instead.
  void DestroySelf(bool area);

 protected:
  void Bind(Fields& fields) override;

 private:
  /// The figure is drawn in hundredths.
  static constexpr float kScale = 100;

  Routine Cut();

  Handle<Node> m_scissors;
  /// Each is drawn open, or taut, and turns about its own origin.
  std::vector<Handle<Node>> m_blades;
  std::vector<Handle<Node>> m_ribbons;
  /// Appears with the cut.
  Handle<Node> m_confetti;
};

}  // namespace Quarvel
