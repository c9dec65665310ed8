// The one-time reward for subscribing. The button is the host's: while enabled, this hears what the player told it.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class SubscribeOffer : public Component {
 public:
  Signal<> agreed;
  /// After `agreed`, the first time only.
  Signal<> paid;
  Signal<> declined;

  /// What lies under the host's button.
  Node& FakeButton() const { return *m_rtFakeBtn; }

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  void OnAgreeSubcribe() const;
  void OnReceivePoint(int x, int y) const;

  Handle<Node> m_rtFakeBtn;
};

}  // namespace Quarvel
