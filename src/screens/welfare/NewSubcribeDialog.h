// The subscription's reward as an offer of its own. A refusal leads to a tip on how to subscribe later.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class SubscribeOffer;
class Text;

class NewSubcribeDialog : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override { Start(Appear()); }

 private:
  Routine Appear();
  void UpdateUI() const;
  void OnDisAgreeSubcribe() const;

  Handle<Node> m_rtContent, m_objClaimed, m_objText;
  Handle<Text> m_textInBtn;
  Handle<SubscribeOffer> m_offer;
};

}  // namespace Quarvel
