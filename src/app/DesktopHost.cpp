/*
 * Plays the part of the host inside the game's own process. Install puts a node with a canvas and
 * this component under the world's root, and OnCreate connects Answer to the calls of the host
 * link. Answer then sends a message back at once, covers the game with a template, or only logs
 * the call.
 */
#include "app/DesktopHost.h"

#include "engine/Engine.h"
#include "host/HostProtocol.h"

namespace Quarvel {
namespace {

constexpr int kCanvasOrder = 100;

}  // namespace

void DesktopHost::Install() {
  Node& node = World::Instance().Root().AddChild("DesktopHost");
  node.Add<Canvas>().order = kCanvasOrder;
  node.Add<DesktopHost>();
}

void DesktopHost::OnCreate() {
  Runtime::Instance().host.call.Connect(*this, std::bind_front(&DesktopHost::Answer, this));
}

void DesktopHost::Answer(const std::string& call, const std::string& text) {
  using namespace HostCallName;
  if (call == kReportLogin || call == kLogInAgain) return Runtime::Instance().host.Send(HostMessageName::kLoggedIn);
  if (call == kWatchVideo || call == kWatchForceVideo) return Cover("ui/host/Video");
  if (call == kPrivacyPolicy) return Cover("ui/host/PrivacyPolicy");
  if (call == kUserAgreement) return Cover("ui/host/UserAgreement");
  // A call that matches nothing above gets no message back from here.
  Log::Info("[宿主] {} {}", call, text);
}

void DesktopHost::Cover(std::string_view address) {
  GetNode().DestroyChildren();
  Runtime::Instance().SuspendBehind(Instantiate(address, GetNode()));
}

}  // namespace Quarvel
