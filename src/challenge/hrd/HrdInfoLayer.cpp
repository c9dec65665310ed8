/*
 * Keeps the player's count of steps or seconds and ends the attempt through HrdGame::ShowFailLayer
 * when it runs out. Init copies the limits from the loaded level, so the level's file must have
 * been read first. UseStep takes the steps, while CountDown takes the seconds as a routine that
 * StartTimer replaces and the pause flag holds. The buttons open the prop dialogs, which come back
 * through AddStep, AddTime and RemoveCar and lift the pause when they close.
 */
#include "challenge/hrd/HrdInfoLayer.h"

#include "challenge/CurrentChallenge.h"
#include "challenge/hrd/HrdCar.h"
#include "challenge/hrd/HrdGame.h"
#include "challenge/hrd/HrdLevel.h"
#include "core/Core.h"

namespace Quarvel::Hrd {
namespace {

constexpr Vec2 kBelowNotch{0, -70};
constexpr Vec2 kPropsOnTablet{0, -170};

const HrdLevelConfig& Limits() { return HrdGame::Instance->Level().LevelInfo().config; }

/// Whether a tap on a prop's button counts, in which case it clicks.
bool AcceptTap(PQDC& guard) {
  if (!HrdGame::Instance->Undecided() || guard.PreventQuickTwiceClick()) return false;
  SoundMgr::Instance->PlayBtnSound();
  return true;
}

void OpenProp(std::string_view key) {
  ManualCache::Instance->LoadHrdSceneTemplate(
      key, *HrdGame::Instance, [](const Ref<Template>& dialog) { UIMgr::Current().Show(dialog, UIType::Panel); });
}

}  // namespace

void HrdInfoLayer::Bind(Fields& fields) {
  fields("m_lbStep", m_lbStep);
  fields("m_lbTime", m_lbTime);
  fields("m_lbLevel", m_lbLevel);
  fields("m_lbMedal", m_lbMedal);
  fields("m_objPackStep", m_objPackStep);
  fields("m_objPackTime", m_objPackTime);
  fields("m_rtHeader", m_rtHeader);
  fields("props", m_props);
  fields("Btn_AddStep", m_objBtnAddStep);
  fields("Btn_AddTime", m_objBtnAddTime);
  fields("m_ObjIconAd", m_ObjIconAd);
  fields("Btn_Back", m_buttons[0]);
  fields("Btn_RemoveCar", m_buttons[1]);
  fields("Btn_AddStep", m_buttons[2]);
  fields("Btn_AddTime", m_buttons[3]);
  fields.Click("Btn_AddTime", [this] { Btn_AddTime(); });
  fields.Click("Btn_AddStep", [this] { Btn_AddStep(); });
  fields.Click("Btn_RemoveCar", [this] { Btn_RemoveCar(); });
  UIExtend::Excute(fields, "Btn_Back", [] { HrdGame::Instance->ShowLoading(); });
}

void HrdInfoLayer::OnCreate() {
  // The win raises it as it stores the medals with the prize.
  Listen(DontDestroy::Instance->CoinChangeEvent, [this] { UpdateMedalText(); });
  m_rtHeader->SetAnchoredPosition(MyUtils::IsLiuhaiping() ? kBelowNotch : Vec2{0});
  if (MyUtils::IsPad()) m_props->SetAnchoredPosition(m_props->AnchoredPosition() + kPropsOnTablet);
}

void HrdInfoLayer::OnEnable() {
  if (m_ObjIconAd) m_ObjIconAd->SetActive(DontDestroy::Instance->IsIconAdCanShow());
  UpdateMedalText();
}

void HrdInfoLayer::Init() {
  GetNode().SetActive(true);
  // A pause or a countdown left from an earlier attempt would hold up or eat into the new limit,
  // so both go before the counts are set.
  _paused = false;
  StopTimer();
  _restSteps = Limits().step;
  _restSeconds = Limits().time;

  const bool bySteps = Limits().PassByStep();
  m_objPackStep->SetActive(bySteps);
  m_objBtnAddStep->SetActive(bySteps);
  m_objPackTime->SetActive(!bySteps);
  m_objBtnAddTime->SetActive(!bySteps);
  m_lbLevel->text = fmt::format("挑战 {}", CurrentChallengeId());
  UpdateStepText();
  UpdateTimeText();
}

void HrdInfoLayer::UseStep() {
  if (!Limits().PassByStep()) return;
  --_restSteps;
  UpdateStepText();
  if (_restSteps <= 0) HrdGame::Instance->ShowFailLayer();
}

void HrdInfoLayer::HideAllBtn() const {
  for (const Handle<Button>& button : m_buttons) button->interactable = false;
}

void HrdInfoLayer::AddStep(int step) {
  // A count below zero is taken as zero: with -1 left, adding 5 gives 5 and not 4.
  _restSteps = std::max(_restSteps, 0) + step;
  UpdateStepText();
}

void HrdInfoLayer::StartTimer() {
  StopTimer();
  _timerRoutine = Start(CountDown());
}

Routine HrdInfoLayer::CountDown() {
  while (true) {
    // The second is waited for before the test, so the loss comes a full second after the display
    // reaches 0: from 2 it shows 1, then 0, and the third wait ends the attempt.
    co_await Seconds(1);
    // A slide that began in time may still win.
    while (_paused || (_restSeconds <= 0 && HrdGame::Instance->carMoving)) co_await NextFrame();
    // The win may have come during the wait for the last slide, and must not be followed by a
    // loss.
    if (HrdGame::Instance->hasWin) co_return;
    if (_restSeconds <= 0) break;
    --_restSeconds;
    UpdateTimeText();
  }
  HrdGame::Instance->ShowFailLayer();
}

void HrdInfoLayer::AddTime(int time) {
  _restSeconds = std::max(_restSeconds, 0) + time;
  StartTimer();
  UpdateTimeText();
}

// With a limit of 20, three steps taken and 5 added, 22 are left and the result is -2.
int HrdInfoLayer::GetUsedStep() const { return Limits().step - _restSteps; }

int HrdInfoLayer::GetUsedTime() const { return Limits().time - _restSeconds; }

void HrdInfoLayer::RemoveCar(HrdCar& car) {
  HrdGame& game = *HrdGame::Instance;
  // The data goes first, so that RandomGetNormalCar cannot pick the same car again while it drives
  // off.
  game.Level().RemoveCarData(car);
  game.Start(game.RemoveCarAnim(car, [&game] { game.SetMoved(); }));
}

void HrdInfoLayer::UpdateMedalText() const { m_lbMedal->text = std::to_string(DataMgr::Instance->GetMedalNums()); }

void HrdInfoLayer::UpdateStepText() const { m_lbStep->text = fmt::format("步数:{}", _restSteps); }

void HrdInfoLayer::UpdateTimeText() const {
  m_lbTime->text = "时间 " + MyTimeUtils::FormatSecondsTo_mmss(_restSeconds);
}

void HrdInfoLayer::Btn_AddTime() {
  if (!AcceptTap(m_addTimePqdc)) return;
  // A tap that is refused must not pause, since it is the dialog's Close that resumes the clock.
  PauseTimer();
  OpenProp("hrd_AddTime");
}

void HrdInfoLayer::Btn_AddStep() {
  if (AcceptTap(m_addStepPqdc)) OpenProp("hrd_AddStep");
}

void HrdInfoLayer::Btn_RemoveCar() {
  if (!AcceptTap(m_removeCarPqdc)) return;
  // HasNormalCar counts sliding cars too; the dialog then waits for one to stop.
  HrdGame::Instance->Level().HasNormalCar() ? OpenProp("hrd_RemoveCar") : ToastUtils::Tips(kNoCarLeft);
}

}  // namespace Quarvel::Hrd
