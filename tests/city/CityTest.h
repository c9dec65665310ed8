// The fixture of the tests that play in the city, on the shipped tables.
#pragma once

#include "city/BuildApp.h"
#include "city/BuildItem.h"
#include "city/MyController.h"
#include "core/Core.h"
#include "support/GameTest.h"

namespace Quarvel {

class CityTest : public GameTest {
 protected:
  static constexpr int kRich = 5'000'000;
  /// Beyond every building's level gate.
  static constexpr int kLateLevel = 1201;
  static constexpr Vec2 kMiddle{360, 640};

  /// A rich, late player who has seen the guides and has no sign-in due.
  CityTest();

  /// Starts the game and goes straight to the city, with all buildings below `id` complete and that one at `state`.
  void StartAt(int id, int state = 0);
  /// From the start screen: the hub's button, up to the frame in which the iris begins to close.
  void PressCityButton();
  /// From the start screen, by the hub's button.
  void EnterCity();
  void AwaitCamera();

  static DataMgr& Data() { return *DataMgr::Instance; }
  static MyController& Eye() { return *MyController::Instance; }
  static BuildItem& Slot(int id) { return BuildMgr::Current().GetBuildItem(id); }
  static int LastBuildingOf(int city) { return Data().GetSceneBuildList(city).back(); }
  /// In the driver's pixels.
  static Vec2 PointOf(int id);
  template <class T>
  static std::vector<T*> All() {
    return World::Instance().Scene().GetAllBelow<T>();
  }

  /// Drags the city until the building is near the middle of the screen.
  void PanTo(int id);
  void OpenDialog(int id);
  /// Pays for one step in the open dialog, and waits until it has been shown.
  void Upgrade();
  /// Pays for all steps that are left. Returns as the dialog closes.
  void Complete(int id);
  /// Until the scissors, the fireworks and the screen of a new city have all gone.
  void SitOutCelebration();
};

}  // namespace Quarvel
