// The screen after a won main level: the coins earned, and the wheel that multiplies them for a video.
// Every way out pays the win that it was handed, once, and ends on the next level's start screen, some of them by way
// of RareCoinPanel.
#pragma once

#include "core/WinPrize.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class CoinPayout;
class Image;
class LevelSkinProgress;
class MultiplierWheel;
class Text;

class WinPanel : public Component {
 public:
  /// The record of the win that this screen pays, before its first frame. Without one, it pays nothing.
  void TakePrize(WinPrize prize) { m_prize = std::move(prize); }
  /// The continue button.
  void StartGame();
  void SeeAd();
  /// The first win multiplies its coins without a video.
  void Btn_FirstLevelFree();
  /// Comes back into view after the skin pop.
  void Reset();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void ShowCoins();
  void ShowFirstWinOffer();
  void ShowSkinProgress();
  void RecordWin();
  Routine AnimateFace();

  void OnVideoOrShareSuccess();
  void OnForcedVideoWatched();
  void Decline();
  void PayBase();
  void Leave();

  Handle<CoinPayout> m_payout;
  Handle<MultiplierWheel> m_wheel;
  Handle<LevelSkinProgress> m_skinProgress;
  Handle<Node> startBtn;
  Handle<Node> seeAdBtn;
  Handle<Node> expressTra;
  Handle<Text> awarkLevelText;
  Handle<Image> m_ImgIc;
  Handle<Node> m_objBtnFirstLevel;
  Handle<Text> m_lbFirstLevelCoinNum;
  Handle<Text> m_lbFirstLevelRate;
  Handle<Text> nowWinNumsTxt;
  Handle<Text> maxWinNumsTxt;
  Handle<Text> winGetNumsTxt;
  Handle<Text> defaultWinNumsTxt;
  /// The streak bonus.
  int winGetNums = 0;
  WinPrize m_prize;
};

}  // namespace Quarvel
