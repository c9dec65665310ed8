// The fixture of the tests of the challenge list, lots and results: a player who has just opened the first group.
#pragma once

#include "core/Core.h"
#include "support/GameTest.h"

namespace Quarvel {

class ChallengeTest : public GameTest {
 protected:
  static constexpr int kCoins = 1000;
  /// Of every challenge in the first group.
  static constexpr int kPrice = 100;
  static constexpr int kPrize = 300;

  ChallengeTest() {
    SetPref("LevelSign", 16);
    SetPref("CoinSign", kCoins);
    SetPref("NewYearSignInNumsSign", DataMgr::kSignInDays);
  }

  static DataMgr& Save() { return *DataMgr::Instance; }
  static int State(int id) { return Save().GetChallengeLevelStateById(id); }

  /// Starts the game, and collects its analytics events in `reports`.
  void StartGame() {
    StartInMainScene();
    MyPlatformUtils::Statics().reported.Connect(
        m_owner, [this](const std::string& name, const std::string& json) { reports.push_back(name + json); });
  }

  void OpenList() {
    UIMgr::Current().Open("ChallengePanel", UIType::Panel);
    WaitForScreen("ChallengePanel");
    Drive().Frames(2);
  }

  /// Where a node of a screen is, for the driver.
  static Vec2 PointOf(std::string_view path) { return View::Flipped(Canvas::ToScreen(NodeAt(path).Position())); }
  void TapTile(int id, std::string_view button) { Drive().Tap(PointOf(fmt::format("Challenge{}/{}", id, button))); }

  std::vector<std::string> reports;

 private:
  Object m_owner;
};

}  // namespace Quarvel
