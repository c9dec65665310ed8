// The dialog of a lost attempt: go on after a video, or give up. It serves the main lot's three losses and the
// challenge lot's pedestrian.
#pragma once

#include "play/Lot.h"

namespace Quarvel {

class Image;
class Text;

class FailPanel : public Component {
 public:
  /// `ac` continues the attempt; `target` is the pedestrian who was hit, if any.
  void SetDes(FailType type, Action ac, Handle<Node> target);
  void Alive();
  void Next();
  void Close() const { GetNode().Destroy(); }

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void Revive();

  Handle<Text> failText;
  Handle<Text> failAliveText;
  Handle<Node> expressParTra;
  Handle<Image> m_ImgIc;
  /// The streak that is at stake, in the main lot; in a challenge or without a streak, a word of comfort in its place.
  Handle<Node> winTipsObj;
  Handle<Text> winNums;
  Handle<Node> m_hint;

  Action m_ac;
  Handle<Node> m_target;
  bool m_givenUp = false;
};

}  // namespace Quarvel
