// The reward for tapping the coin by the road: a few coins, or three times as many for a video. The level runs on; the
// offer goes with the win, as the coin does, and is not made to a lot that is no longer in play.
#pragma once

#include "engine/scene/Component.h"

namespace Quarvel {

class Text;

class HumanCoinPanel : public Component {
 public:
  void NormalGet() { Pay(finalCoinNums); }
  void VideoGet();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Pay(int coins);

  Handle<Text> coinNumsTxt;
  int finalCoinNums = 0;
};

}  // namespace Quarvel
