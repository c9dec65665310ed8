// One reward for inviting friends: coins for one and for three, a scene skin for five.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Button;
class Text;

class InviteItem : public Component {
 public:
  /// `count` is the number of friends invited.
  void Init(int index, int count);

 protected:
  void Bind(Fields& fields) override;

 private:
  void UpdateUI() const;
  void Btn_Click() const;

  Handle<Node> m_objClaimed, m_imgCoin;
  Handle<Button> m_imgBtn;
  Handle<Text> m_lbInBtn;
  int _index = 0;
  int _count = 0;
};

}  // namespace Quarvel
