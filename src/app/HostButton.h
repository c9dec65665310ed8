// The desktop's stand-in for a button that a phone's host would draw over a dialog: a tap on the Button of the same
// node is answered with the host's message of consent.
//
//   <HostButton grants="Subscription"/>
#pragma once

#include "core/UIExtend.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "host/HostProtocol.h"

namespace Quarvel {

class HostButton : public Component {
  enum class Consent { Profile, Subscription };

  static constexpr const char* kDefaultProfile = R"({"nickName": "挪车达人", "avatarUrl": ""})";

  void Bind(Fields& fields) override { fields("grants", m_consent, {"Profile", "Subscription"}); }

  void OnCreate() override {
    UIExtend::Excute(GetNode().Require<Button>(), *this, [this] { Grant(); });
  }

  void Grant() const {
    HostLink& host = Runtime::Instance().host;
    if (m_consent == Consent::Subscription) return host.Send(HostMessageName::kAgreeSubscribe);
    host.Send(HostMessageName::kUserInfo, kDefaultProfile);
  }

  Consent m_consent = Consent::Profile;
};

}  // namespace Quarvel
