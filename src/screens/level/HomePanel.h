// The display over the main lot, for as long as the main scene lives: the level's title, the coins, the limits of time
// and steps with the two losses that they cause, the restart button and the item bar.
#pragma once

#include "play/LotDisplay.h"

namespace Quarvel {

class Button;
class Text;

class HomePanel : public LotDisplay {
 public:
  /// Absent outside the main scene.
  static inline Handle<HomePanel> Instance;

  /// The counters have been redrawn; the level has been built anew for another attempt.
  Signal<> redrawn;
  Signal<> restarted;

  /// Seconds and steps left.
  int nowTime = 0;
  int nowWalk = 0;

  /// Redraws. With `init`, first takes the limits of the current level, or of the interrupted one.
  void FreshShowData(bool init);
  /// Shows the item bar on every level but the first.
  void HideDown();
  /// The buttons of the display and its hub. They rest while a win is celebrated, and look it.
  void SetBtnAlive(bool useful);

  void AddWalk(int steps) override;
  /// The running second begins anew.
  void AddTime(int seconds) override;
  /// Drives one parked car out.
  void ToRemoveCar() const;

  /// Begins an attempt; with `driving`, in a lot built anew.
  void RefreshLevel(bool driving, bool noShowStart);
  /// Lets the level go, with the clock standing until the first drag.
  void WaitForFirstMove();
  bool IsWaitFirstMove() const { return isWaitFirstMove; }
  /// Keeps the level in the player model, before the scene is left.
  void SaveAllCar() const;

  /// Since the display opened or the level was restarted.
  int GetUseWalk() const { return m_useWalk; }
  int GetUseTime() const { return static_cast<int>(Time::Now() - m_beganAt); }

  void SetFirstMove() override;
  bool HasSteps() const override { return nowWalk > 0; }
  void DecreaseWalk() override;
  bool CrashesAreHeard() const override { return !isWaitFirstMove; }
  void Person0StopWalkCompute() override { stopWalk.Stop(); }
  void GrantReviveBonus() override;
  int ItemSteps() const override { return 5; }
  int ItemSeconds() const override { return 30; }
  void GiveUp() override;
  /// These also stop and restart game time.
  void StopGame() override;
  void NextGame() override;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void TakeLimits();
  void RestartCountdown();
  Routine DecreaseTime();

  Handle<Text> time, walk, m_lbLevel;
  Handle<Node> refreshBtn;
  Handle<Node> downPanel;
  /// What rests, in grey, from the win until its screen is open: each a button, or a part of one that shows what it
  /// does.
  std::vector<Handle<Node>> m_restingButtons;

  bool isWaitFirstMove = true;
  int m_useWalk = 0;
  double m_beganAt = 0;
  RoutineHandle timeCor;
};

}  // namespace Quarvel
