// The coin counter that lies over a reward screen, and the flight of coins into it. It serves every scene, the grid
// puzzle's too. Screens get one through CoinPayout.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Text;

class CoinForEffectPanel : public Component {
 public:
  /// Flies on real time from a world position (see FlyCoins). The first arrival runs `ac`, and sets the time scale to 1
  /// unless a screen still holds the main level (see HoldsLevel).
  void GetCoinPosAndMove(Vec3 startPos, Action ac) { Start(Fly(startPos, std::move(ac))); }
  /// Less the coins of a win that are still to be paid out (see WinPrize).
  void ShowBalance() const;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { ShowBalance(); }

 private:
  Routine Fly(Vec3 startPos, Action ac);

  Handle<Node> coinIconTra;
  Handle<Text> coinText;
};

}  // namespace Quarvel
