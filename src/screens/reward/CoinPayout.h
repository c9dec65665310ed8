// The end of a reward screen: pays once, blocks the input, flies the coins, then lets the screen go on.
// Put <CoinPayout/> beside the screen's own component. It lays the coin counter over the screen, and takes counter and
// mask away with it.
//
//   fields("payout", m_payout);  // payout="."
//   m_payout->Pay(coins, startBtn->Position(), [this] { Leave(); });
#pragma once

#include "core/WinPrize.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class CoinForEffectPanel;

class CoinPayout : public Component {
 public:
  /// The offer has been taken. From then on `Take`, `Fly` and `Pay` do nothing, however they are reached.
  bool Taken() const { return m_taken; }
  /// For a way out without a flight: true the first time only.
  bool Take() { return !std::exchange(m_taken, true); }

  /// Takes the offer and flies the coins from a world position; `then` runs at the first arrival, the mask gone.
  /// `arriving` holds the coins that fly, which the counters show from the first arrival on. False when the offer was
  /// taken already, and `arriving` is left as it was. For screens that pay in a way of their own.
  bool Fly(Vec3 from, Action then, WinPrize&& arriving = {});
  /// `Fly`, with the coins granted now; toasts "恭喜获得<coins>金币<toastEnding>".
  bool Pay(int coins, Vec3 from, Action then, std::string_view toastEnding = "");

  /// Opens the offer again, for a screen that stays and has more to give.
  void Renew() { m_taken = false; }

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  CoinForEffectPanel& Counter();

  /// The counter shows from the start; otherwise from the payout.
  bool m_showsCounter = true;
  bool m_taken = false;
  Handle<CoinForEffectPanel> coinForEffectPanel;
  Handle<Node> m_mask;
};

}  // namespace Quarvel
