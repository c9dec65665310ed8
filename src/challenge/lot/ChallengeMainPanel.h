// The display over a challenge lot. It keeps the lot's one limit, of steps or of time, declares the loss when that
// runs out, and turns what was used into medals.
#pragma once

#include "core/LevelDataSO.h"
#include "play/LotDisplay.h"

namespace Quarvel {

class Button;
class Text;
enum class UIType;

class ChallengeMainPanel : public LotDisplay {
 public:
  /// Absent outside the challenge lot's scene.
  static inline Handle<ChallengeMainPanel> Instance;

  /// Until this is called, and for a pass type that is neither steps nor time, there is no limit.
  void SetLimits(const MainGameConfig& config);
  int GetPassType() const { return m_limits.gamePasslevelType; }
  int GetNowWalk() const { return nowWalk; }

  /// Steps and seconds that an item or a revive brings. They raise the limit; what was used still counts.
  void AddWalkFun(int walk);
  void AddTimeFun(int time);
  /// Lets the lot go on after `StopGame`.
  void EnterGame() { LotDisplay::NextGame(); }

  void StopTimer() { timeCor.Stop(); }
  /// 1 to 3, for what has been used so far.
  int CheckMedal() const;
  /// From the win on, no button answers.
  void HideAllBtn() const;

  void SetFirstMove() override;
  bool HasSteps() const override { return !BySteps() || nowWalk > 0; }
  void DecreaseWalk() override;
  void GrantReviveBonus() override;
  void AddWalk(int steps) override { AddWalkFun(steps); }
  void AddTime(int seconds) override { AddTimeFun(seconds); }
  void NextGame() override { EnterGame(); }
  int ItemSteps() const override;
  int ItemSeconds() const override;
  void GiveUp() override;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  bool BySteps() const { return GetPassType() == MainGameConfig::kBySteps; }
  bool ByTime() const { return GetPassType() == MainGameConfig::kByTime; }
  void ShowCounters() const;
  void RestartCountdown();
  Routine DecreaseTime();
  static void BackMain(UIType coverLayer);

  Handle<Text> titleText, medalText, walkText, timeText;
  Handle<Node> walkPar, timePar;
  Handle<Node> AddWalkBtn, AddTimeBtn, testWinBtn;
  Handle<Node> topRect;
  Handle<Node> m_objIconAd;
  std::vector<Handle<Button>> m_buttons;

  MainGameConfig m_limits;
  int nowWalk = 0, useWalk = 0;
  int nowSecond = 0, useSecond = 0;
  /// The clock stands until then.
  bool firstMove = false;
  RoutineHandle timeCor;
};

}  // namespace Quarvel
