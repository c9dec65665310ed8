// The friends' page. A phone's host draws its friends' ranking into a picture of the page, and reads where to draw it
// from `ScreenBox`. This host has no friends' list: nothing is drawn, and the page says that the list is unavailable.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class FriendRankUI : public Component {
 public:
  /// The picture's left, top, width and height, as fractions of the screen (`MyUtils::GetScreenBox`). Measured a
  /// frame after the page first shows, while the window may still be popping in, and again whenever it is shown.
  Vec4 ScreenBox() const { return m_screenBox; }

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  Routine MeasureNextFrame();
  /// The host's picture arrives upside down: the picture is turned over about its horizontal axis to right it.
  void Measure();

  Handle<Node> m_picture;
  Vec4 m_screenBox{0};
  bool m_started = false;
};

}  // namespace Quarvel
