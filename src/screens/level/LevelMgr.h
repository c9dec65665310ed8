// The main lot: the player's current level, with its tutorial, its street coin, its win and its changes of skin. A
// level that is left for another scene is kept in the player model, and comes back with the next build.
#pragma once

#include "core/WinPrize.h"
#include "play/Lot.h"
#include "save/CarTempData.h"
#include "screens/level/Tutorial.h"
#include "screens/race/RaceAwards.h"

namespace Quarvel {

class LevelMgr : public Lot {
 public:
  /// Absent outside the main scene.
  static inline Handle<LevelMgr> Instance;

  /// Both go on past levels whose files cannot be read (see `PassUnreadableLevels`).
  void LoadLevel();
  /// Resets the counters and builds again: the same level, or after a win the next.
  void RefreshLevel();
  void ShowTutorial(int level);

  /// The parked cars. Those on the move are stopped, listed where they set off, and counted in `otherWalk`.
  std::vector<CarTempData> GetAllInParkMoveData(int& otherWalk);

  // Dress the running level in the skin that is selected now.

  void SetAllCar() const;
  void SetAllPerson() const;
  void SetAllCarParticle() const;
  /// `type` is a terrain word. Repeating the last one does nothing.
  void RefreshNowSceneSkin(const std::string& type);

  // The last two stages of the win sequence.

  /// The ribbon, and then `winAc`.
  void colorRibbornAc();
  /// Opens the win screen.
  void winAc();

  bool MaySwipe(const Car& car) const override;
  void OnCarReachedLane(Car& car) override;
  void OnCarGone(const Car& car) override;

 protected:
  void OnCreate() override;
  void OnWon(bool skipped) override;
  void Celebrate() override;

 private:
  static std::shared_ptr<const LevelDataSO> GetNewLevelData(std::shared_ptr<const LevelDataSO> data);
  /// From the player's level on, passes over each level whose file cannot be read, naming the file in the log, makes
  /// the first that can be read the player's level and says so in a toast: an empty lot could be neither won nor lost.
  /// When no file at all can be read, the level stays.
  static void PassUnreadableLevels();
  void PlaceCamera(int level);
  void ReturnToLastStop(Car& car) const;
  /// One more car of its size driven out, for the day's and the week's tasks.
  static void CountForTasks(const Car& car);
  /// Whatever is being played between the win and its screen stops, and nothing follows.
  void DropCelebration();

  Tutorial m_tutorial;
  /// The level built is the tutorial's.
  bool m_inTutorial = false;
  std::string nowAfterChangeSceneType;
  /// Stored with the win, for its screens.
  WinPrize m_prize;
  /// Counted with the win, played before its screen.
  RaceWin m_raceWin;
  Handle<Node> m_ribbon;
  /// From the win until its screen is open.
  bool m_celebrating = false;
};

}  // namespace Quarvel
