// The display that lies over a lot, as the cars, the input and the dialogs see it. The main lot and the challenge lot
// each have their own.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quarvel {

enum class FailType;

class LotDisplay : public Component {
 public:
  /// Absent in a scene without a lot.
  static Handle<LotDisplay> Current() { return s_current; }

  /// "时间:02:05" and "步数:31".
  static std::string TimeText(int seconds);
  static std::string WalkText(int steps);

  /// The lot is held: the clock stands and moves are not counted.
  bool isStop = false;

  /// Called by every drag over the lot.
  virtual void SetFirstMove() = 0;
  /// False when the step limit allows no further move.
  virtual bool HasSteps() const = 0;
  /// A car has begun a move.
  virtual void DecreaseWalk() = 0;
  virtual bool CrashesAreHeard() const { return true; }
  /// A car has hit a pedestrian, and that loss is on its way.
  virtual void Person0StopWalkCompute() {}
  /// The steps or seconds that come with the revive after such a hit.
  virtual void GrantReviveBonus() = 0;

  virtual void AddWalk(int steps) = 0;
  virtual void AddTime(int seconds) = 0;
  /// What the two adding items give in this lot.
  virtual int ItemSteps() const = 0;
  virtual int ItemSeconds() const = 0;
  /// The player has declined the fail dialog's continue: opens what follows.
  virtual void GiveUp() = 0;

  /// Hold the lot and let it go on, for a dialog that covers it.
  virtual void StopGame() { isStop = true; }
  virtual void NextGame() { isStop = false; }
  /// Out of view the display lives on. It comes back only once no screen that keeps it hidden is open
  /// (`UIMgr::ShowDisplay`).
  void ShowSelf(bool show);
  /// Both at once: held and out of view, and back again.
  void Cover();
  void Uncover();

 protected:
  /// A display that overrides this calls it first.
  void OnCreate() override { s_current = this; }

  /// After the last step: waits until no parked car drives, or will drive on by itself. The lot is then lost, unless
  /// it is empty or steps have been added meanwhile.
  void WatchLastStep(Action revive);
  /// One loss at a time: this one waits while a pedestrian lies hit or a dialog holds the lot.
  Routine Lose(FailType type, Action revive);

  RoutineHandle stopWalk;

 private:
  bool Held() const;
  Routine LoopCheckCarIn(Action revive);

  static inline Handle<LotDisplay> s_current;
};

}  // namespace Quarvel
