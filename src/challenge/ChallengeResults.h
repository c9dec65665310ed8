// What the results screens of a lot and of a grid puzzle share: medals, prize and wheel (ui/challenge/Results). A
// screen pays through `m_payout`, and so only once.
#pragma once

#include "screens/reward/CoinPayout.h"

namespace Quarvel {

class Image;
class MultiplierWheel;
class Text;

class ChallengeResults : public Component {
 protected:
  /// The video has been watched; `coins` is what the wheel stopped at.
  virtual void PayVideo(int coins) = 0;

  /// A screen that overrides these calls them first.
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

  void ShowMedals(int medals, std::string_view captionEnding) const;
  /// Stops the wheel for good, and asks for the video.
  void SeeAd();

  int baseNums = 0;
  Handle<CoinPayout> m_payout;
  /// Where the coins fly from.
  Handle<Node> m_rtBtnClaim;
  Handle<Node> m_rtBtnVideo;

 private:
  Handle<MultiplierWheel> m_wheel;
  Handle<Image> m_ImgIc;
  Handle<Text> tips;
  Handle<Text> m_lbChallenge;
  Handle<Text> m_lbBaseCoinAward;
  std::vector<Handle<Node>> activeMedals;
};

}  // namespace Quarvel
