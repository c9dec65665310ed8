// The coin pop that follows every few declined offers of the win screen: the level's coins, or five times as many for
// a video.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class CoinPayout;

class RareCoinPanel : public Component {
 public:
  void SingleGetCoin();
  void ServeralGetCoin();

 protected:
  void Bind(Fields& fields) override;

 private:
  void Pay(int coins, const Node& button);

  Handle<Node> singleGetBtn;
  Handle<Node> serveralGetBtn;
  Handle<CoinPayout> m_payout;
};

}  // namespace Quarvel
