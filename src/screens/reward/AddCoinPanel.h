// The free-coin dialog: two grants a day, each for a video. Its opener holds and releases its own scene:
//
//   UIMgr::Current().Open<AddCoinPanel>("AddCoinPanel", UIType::Pop, *this, [this](AddCoinPanel& panel) {
//     panel.SetOpenAction(Owned(*this, [this] { Hide(); }));
//     panel.SetCloseAction(Owned(*this, [this] { Show(); }));
//   });
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class CoinPayout;
class Image;
class Slider;

class AddCoinPanel : public Component {
 public:
  /// Run on the dialog's first frame, when it closes, and after a grant.
  void SetOpenAction(Action ac) { openAction = std::move(ac); }
  void SetCloseAction(Action ac) { closeAction = std::move(ac); }
  void SetSuccessAction(Action ac) { successAction = std::move(ac); }

  void Btn_Video();
  void Btn_GiveUp();

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void ShowGrants() const;
  void Grant();
  void Close();

  Handle<Image> m_ImgIc;
  Handle<Node> buyMask;
  Handle<Slider> buySlider;
  Handle<Node> onceAwardActive;
  Handle<Node> twiceAwardActive;
  Handle<CoinPayout> m_payout;
  Action openAction;
  Action closeAction;
  Action successAction;
};

}  // namespace Quarvel
