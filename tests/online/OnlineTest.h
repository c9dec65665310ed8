// The game beside a real server, which answers by the machine's clock.
#pragma once

#include "Server.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace Quarvel {

class OnlineTest : public GameTest {
 public:
  ~OnlineTest() override {
    for (const std::string& variable : m_settings) unsetenv(variable.c_str());
  }

 protected:
  void SetSetting(const std::string& variable, const std::string& value) {
    setenv(m_settings.emplace_back(variable).c_str(), value.c_str(), 1);
  }

  /// The hub with its player model and its web client, and no scene.
  void StartHub(const std::string& date = {}) {
    WriteAsset("Hub.xml", "<node><DontDestroy/><MyHttp/></node>");
    StartEmpty(date);
    Drive().Open("Hub");
  }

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

 private:
  std::vector<std::string> m_settings;
};

}  // namespace Quarvel
