// What the results screens of a lot and of a grid puzzle share: medals, prize and wheel (ui/challenge/Results). The
// win has stored the prize already, and hands its record to the screen: a screen pays through `Pay`, which shows the
// coins arriving, grants what a video adds, and leaves; and so only once.
#pragma once

#include "core/WinPrize.h"
#include "screens/reward/CoinPayout.h"

namespace Quarvel {

class Image;
class MultiplierWheel;
class Text;

class ChallengeResults : public Component {
 public:
  /// The record of the win that this screen pays, before its first frame. Without one, it pays nothing.
  void TakePrize(WinPrize prize) { m_prize = std::move(prize); }

 protected:
  /// Back to the main scene, once the coins have arrived.
  virtual void Leave() = 0;

  /// A screen that overrides these calls them first.
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

  void ShowMedals(int medals, std::string_view captionEnding) const;
  /// Stops the wheel for good, and asks for the video, which pays what the wheel stopped at.
  void SeeAd();
  /// Pays `coins` of the prize, with the coins flying from `button`, then leaves. False when the screen has paid.
  bool Pay(const Node& button, int coins);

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
  WinPrize m_prize;
};

}  // namespace Quarvel
