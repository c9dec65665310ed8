// The fixture of the tests of the rankings and the welfare dialogs: a player at level 3, the hub within reach.
#pragma once

#include "core/Core.h"
#include "screens/App.h"
#include "support/GameTest.h"

namespace Quarvel {

class HubDialogTest : public GameTest {
 protected:
  /// Longer than a button's guard against a repeated tap.
  static constexpr double kGuardSeconds = 0.9;

  HubDialogTest() { SetPref("LevelSign", 3); }

  /// Starts the game as far as the start screen, and collects the names of its analytics events.
  void StartGame(const std::string& date = {}) {
    StartInMainScene(date);
    WaitForScreen("StartPanel");
    MyPlatformUtils::Statics().reported.Connect(
        m_owner, [this](const std::string& name, const std::string&) { m_reports.push_back(name); });
  }

  void EnterHub(const std::string& date = {}) {
    StartGame(date);
    WaitUntil([] { return NodeAt("StartBtn").Require<Button>().interactable; });
    Press("StartBtn");
  }

  void Open(std::string_view button, std::string_view screen) {
    Press(button);
    WaitForScreen(screen);
    Wait(kGuardSeconds);
  }

  static int Coins() { return DataMgr::Instance->GetCoin(); }
  static bool Paused() { return Time::Scale() == 0; }
  auto Reports(const char* name) const { return std::ranges::count(m_reports, name); }

 private:
  Object m_owner;
  std::vector<std::string> m_reports;
};

}  // namespace Quarvel
