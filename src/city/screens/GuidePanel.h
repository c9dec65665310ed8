// The guide of the first visit to the city: start the first building, pay for it, and go back to earn more.
#pragma once

#include "screens/guide/Guide.h"

namespace Quarvel {

class Text;

class GuidePanel : public Guide {
 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  /// The window may change its shape under any step.
  void OnLateFrame() override;

 private:
  void SkipToLastStep();
  void RefreshGuide();
  /// Places the step on show, and the close button, for the screen's shape.
  void LayOut();
  void Close();

  Handle<Node> introduceObj;
  Handle<Text> introduceText;
  Handle<Node> closeBtn;
  /// Where the template puts the close button: its place on a phone.
  Vec2 m_closeAt{0};
  bool m_laidOutForTablet = false;
};

}  // namespace Quarvel
