// What the fail dialogs of both kinds of challenge share: the sound of the loss, and the offer of more steps or time.
#pragma once

#include "play/Lot.h"

namespace Quarvel {

class Image;
class Text;

class LimitFailDialog : public Component {
 public:
  /// `ac` revives.
  void SetDes(FailType type, Action ac);

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

  void ReviveAndClose() const;

 private:
  Handle<Text> failText;
  Handle<Text> failAliveText;
  Handle<Image> m_ImgIc;
  Action m_ac;
};

}  // namespace Quarvel
