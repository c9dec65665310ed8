// Stands where a phone's host application would, behind the same calls and messages. It never uses the network: the
// login succeeds at once, a rewarded video is a short countdown, and other advertisements are only logged.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quarvel {

class DesktopHost : public Component {
 public:
  /// Gives the running game this host, on a canvas of its own above all others.
  static void Install();

 protected:
  void OnCreate() override;

 private:
  void Answer(const std::string& call, const std::string& text);
  /// Suspends the game behind a template, in place of whatever covered it before.
  void Cover(std::string_view address);
};

}  // namespace Quarvel
