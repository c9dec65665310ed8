// The one-line message that rises and fades. It lies on a canvas of the hub, over every scene's screens.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class CanvasGroup;
class Text;

class ToastUtils : public Component {
 public:
  static inline Handle<ToastUtils> Instance;

  /// Replaces a message that is still showing.
  static void Tips(const std::string& msg);

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  Routine Show(std::string msg);

  Handle<Node> m_BgTransform;
  Handle<Text> m_lbTip;
  /// Canvas units between the text and each end of its background.
  float m_padding = 0;
  RoutineHandle m_showing;
};

}  // namespace Quarvel
