// The seam between the game and the application that hosts it: named calls go out, named messages come in.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace Quarvel {

class HostLink {
 public:
  /// The game raises this with a method's name and its text; the host listens.
  Signal<const std::string&, const std::string&> call;
  /// The game listens to this.
  Signal<const std::string&, const std::string&> message;

  /// For the host: the message reaches the game at the start of the next frame.
  void Send(std::string name, std::string text = {}) { m_pending.emplace_back(std::move(name), std::move(text)); }

  void DeliverPending() {
    for (const auto& [name, text] : std::exchange(m_pending, {})) message(name, text);
  }

 private:
  std::vector<std::pair<std::string, std::string>> m_pending;
};

}  // namespace Quarvel
