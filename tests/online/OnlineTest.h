// The game beside a real server, which answers by the machine's clock.
#pragma once

#include "Server.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace Quarvel {

class OnlineTest : public GameTest {
 protected:
  /// Runs frames until the condition holds, then a few more, in which nothing further should arrive.
  void PollUntil(const std::function<bool()>& condition) {
    const bool held = Eventually([&] {
      Drive().Frames(1);
      return condition();
    });
    if (!held) throw std::runtime_error("no answer came");
    Drive().Frames(5);
  }

  Server server;
};

}  // namespace Quarvel
