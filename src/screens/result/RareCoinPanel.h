// The coin pop that follows every few declined offers of the win screen: the rest of the level's coins, or five times
// as many for a video. It pays the record that the win screen hands it.
#pragma once

#include "core/WinPrize.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class CoinPayout;

class RareCoinPanel : public Component {
 public:
  /// Before its first frame. Without one, it pays nothing.
  void TakePrize(WinPrize prize) { m_prize = std::move(prize); }
  void SingleGetCoin();
  void ServeralGetCoin();

 protected:
  void Bind(Fields& fields) override;

 private:
  void Pay(int coins, const Node& button);

  Handle<Node> singleGetBtn;
  Handle<Node> serveralGetBtn;
  Handle<CoinPayout> m_payout;
  WinPrize m_prize;
};

}  // namespace Quarvel
