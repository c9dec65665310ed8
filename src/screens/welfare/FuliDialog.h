// The welfare dialog: the sign-in, the subscription, invitations, the daily share and the game circle.
#pragma once

#include "core/PQDC.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class CoinPayout;
class SubscribeOffer;

class FuliDialog : public Component {
 public:
  static inline Handle<FuliDialog> Instance;

  /// The day's share waits to be made: only where the host can share. This one cannot, so the share stands greyed and
  /// lights no red point, here or on the hub.
  static bool ShareWaits();

  /// The dialog is in front (again): it listens to the host, and shows what has changed meanwhile.
  void OpenWXEvent() const;
  /// The day's reward for visiting the game circle, for a host that has one.
  void ClickYXQ() const;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override { Start(Appear()); }

 private:
  Routine Appear();
  void UpdateRedPoint() const;
  void Celebrate(const Node& button) const;
  /// Leaves the front to another dialog; false for a repeated tap.
  bool StepBack(PQDC& guard) const;
  void Btn_ShowInviteDialog() const;
  void Btn_NewyearSign() const;

  Handle<Node> m_rtContent;
  Handle<Node> m_objShareRedPoint, m_objNewYearSignRedPoint;
  Handle<Node> m_rtFakeYXQ;
  Handle<Node> m_objClaimedInvite, m_objClaimedShare, m_objClaimedSubcribe, m_objClaimedYXQ, m_objClaimedNewYearSign;
  Handle<SubscribeOffer> m_offer;
  Handle<CoinPayout> m_payout;
};

}  // namespace Quarvel
