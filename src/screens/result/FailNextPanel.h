// The consolation after giving up a main level: the wheel pays for a video, and the same level starts again.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class CoinPayout;
class LevelSkinProgress;
class MultiplierWheel;
class Text;

class FailNextPanel : public Component {
 public:
  void StartGame();
  void SeeAd();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  /// Without a coin flight.
  void Finish(bool paid);
  void Restart();

  Handle<CoinPayout> m_payout;
  Handle<MultiplierWheel> m_wheel;
  Handle<LevelSkinProgress> m_skinProgress;
  Handle<Node> seeAdBtn;
  Handle<Node> expressParTra;
  Handle<Text> maxWin;
  bool haveForcedVideo = false;
};

}  // namespace Quarvel
