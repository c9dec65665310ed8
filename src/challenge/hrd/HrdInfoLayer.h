// The grid puzzle's display: its one limit, which it counts and enforces, and the buttons of the three props.
#pragma once

#include "core/PQDC.h"
#include "engine/scene/Node.h"

namespace Quarvel {
class Button;
class Text;
}  // namespace Quarvel

namespace Quarvel::Hrd {

class HrdCar;

class HrdInfoLayer : public Component {
 public:
  static constexpr const char* kNoCarLeft = "已经没有可以移走的车了!";

  /// Shows itself, with the limit of the level that has been loaded.
  void Init();

  /// After every slide. The last step loses at once, unless that slide has won.
  void UseStep();
  /// The way back and the props' buttons rest for good: a won puzzle goes on only to its results.
  void HideAllBtn() const;
  void AddStep(int step);

  /// A countdown begins with a whole second, and replaces one that is running.
  void StartTimer();
  void StopTimer() { _timerRoutine.Stop(); }
  void PauseTimer() { _paused = true; }
  void ResumeTimer() { _paused = false; }
  /// Also starts the countdown afresh.
  void AddTime(int time);

  /// What was added counts in the player's favour, so these can be negative.
  int GetUsedStep() const;
  int GetUsedTime() const;

  /// Its cells are free at once. Once it has driven off, that counts as the first move.
  static void RemoveCar(HrdCar& car);

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  Routine CountDown();
  void UpdateMedalText() const;
  void UpdateStepText() const;
  void UpdateTimeText() const;

  void Btn_AddTime();
  void Btn_AddStep();
  void Btn_RemoveCar();

  Handle<Text> m_lbStep, m_lbTime, m_lbLevel, m_lbMedal;
  Handle<Node> m_objPackStep, m_objPackTime;
  Handle<Node> m_rtHeader, m_props;
  Handle<Node> m_objBtnAddStep, m_objBtnAddTime;
  Handle<Node> m_ObjIconAd;
  std::array<Handle<Button>, 4> m_buttons;

  int _restSeconds = 0;
  int _restSteps = 0;
  RoutineHandle _timerRoutine;
  bool _paused = false;
  PQDC m_addTimePqdc, m_addStepPqdc, m_removeCarPqdc;
};

}  // namespace Quarvel::Hrd
