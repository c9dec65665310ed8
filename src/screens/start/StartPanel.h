// The tap-to-start screen over a new lot. The tap shows the display, and may offer the time race and the level gift.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Button;
class Text;

class StartPanel : public Component {
 public:
  static StartPanel& Open();
  /// The way on from a won level: builds the next one and opens the screen over it.
  static void OpenOverNextLevel();

  /// Whether the button starts the level. The hub's `ClickStartPanelBtnEvent` always does.
  bool canResponse = true;

  /// Unseen and unresponsive, while the dialogs of a run's beginning come first.
  void SetWaiting(bool waiting);
  void StartGame();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override { Start(Appear()); }

 private:
  Routine Appear();

  Handle<Button> startBtn;
  Handle<Node> m_overlay;
  Handle<Text> m_levelText;
};

}  // namespace Quarvel
