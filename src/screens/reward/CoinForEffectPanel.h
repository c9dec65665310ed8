// The coin counter that lies over a reward screen, and the flight of coins into it. It serves every scene, the grid
// puzzle's too. Screens get one through CoinPayout.
#pragma once

#include "core/WinPrize.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class CoinForEffectPanel : public Component {
 public:
  /// Flies on real time from a world position (see FlyCoins). The first arrival releases `arriving`, the coins shown
  /// flying, into every counter, runs `ac`, and sets the time scale to 1 unless a screen still holds the main level
  /// (see HoldsLevel).
  void GetCoinPosAndMove(Vec3 startPos, Action ac, WinPrize arriving = {}) {
    Start(Fly(startPos, std::move(ac), std::move(arriving)));
  }

 protected:
  void Bind(Fields& fields) override;

 private:
  Routine Fly(Vec3 startPos, Action ac, WinPrize arriving);

  Handle<Node> coinIconTra;
};

}  // namespace Quarvel
