// A challenge lot's steps or time have run out: go on for a video, or give up.
#pragma once

#include "play/Lot.h"

namespace Quarvel {

class Image;
class Text;

class ChallengeFailPanel : public Component {
 public:
  /// `ac` revives.
  void SetDes(FailType type, Action ac);

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void Revive() const;

  Handle<Text> failText;
  Handle<Text> failAliveText;
  Handle<Image> m_ImgIc;
  Action m_ac;
};

}  // namespace Quarvel
