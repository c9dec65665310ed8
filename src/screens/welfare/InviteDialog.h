// The rewards for inviting friends. With no server to count them, it opens with none invited.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class InviteItem;

class InviteDialog : public Component {
 public:
  /// Fills the rows for `count` invited friends.
  void Init(int count) const;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { Init(0); }

 private:
  void Btn_Close() const;

  std::vector<Handle<InviteItem>> m_items;
};

}  // namespace Quarvel
