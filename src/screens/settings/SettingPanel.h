// The switches for sound and vibration, the player's id, the version and the two policy pages.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Text;

class SettingPanel : public Component {
 public:
  void Close() { GetNode().Destroy(); }

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void SetSound(bool open) const;
  void SetVibrate(bool open) const;
  void ShowSwitches() const;
  void Fit() const;
  static void Btn_DebugAddCoin();
  static void Btn_CleanCoin();

  /// An "open" button shows while its setting is off, a "close" button while it is on.
  Handle<Node> soundOpenBtn, soundCloseBtn, vibrateOpenBtn, vibrateCloseBtn;
  Handle<Text> m_lbId, m_lbVersion;
  Handle<Node> m_card;
  Handle<Node> m_coinButtons;
};

}  // namespace Quarvel
