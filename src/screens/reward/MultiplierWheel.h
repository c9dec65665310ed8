// The bar of seven zones on the result screens, whose pointer swings until it is stopped. It keeps the texts of the
// video button up to date. The template ui/reward/WheelOffer holds both.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace Quarvel {

class Text;

class MultiplierWheel : public Component {
 public:
  static constexpr float selectLeft = -225;
  static constexpr float selectRight = 225;
  static constexpr std::array selectTimesNums{2, 3, 4, 5, 4, 3, 2};
  /// Where each zone ends; a bound belongs to the zone on its right.
  static constexpr std::array selectPos{-163.8f, -100.2f, -34.2f, 35.1f, 100.8f, 163.8f, 240.0f};

  /// The zone of a pointer that is `x` from the middle of the bar.
  static int CalIndex(float x);

  /// The texts have been redrawn.
  Signal<> changed;

  /// The coins that the multiplier multiplies.
  void SetBase(int coins);
  /// What the texts show.
  int Multiplier() const { return selectTimesNums[m_zone]; }
  int Amount() const { return m_base * Multiplier(); }

  /// For good.
  void Stop() { haveSeeAd = true; }
  bool Stopped() const { return haveSeeAd; }

 protected:
  void Bind(Fields& fields) override;
  void OnStep() override;

 private:
  float PointerX() const { return selectTra->AnchoredPosition().x; }
  float Speed() const;
  void Move() const;
  void CheckTimes();

  Handle<Node> selectTra;
  std::vector<Handle<Node>> m_zones;
  Handle<Text> getNumsText;
  Handle<Text> rateText;
  /// The pointer runs the faster the better the zone.
  bool m_quickens = false;
  /// A step reads the zone before it moves the pointer.
  bool m_readsFirst = false;

  bool toRight = true;
  bool haveSeeAd = false;
  int m_base = 0;
  int m_zone = 0;
};

}  // namespace Quarvel
