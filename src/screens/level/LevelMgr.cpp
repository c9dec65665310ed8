#include "screens/level/LevelMgr.h"

#include "core/Core.h"
#include "play/Car.h"
#include "play/CarLists.h"
#include "play/LotBuilder.h"
#include "play/PackJumpCoin.h"
#include "play/Ribbon.h"
#include "play/Scenery.h"
#include "screens/App.h"
#include "screens/level/HomePanel.h"
#include "screens/level/LevelScreens.h"
#include "screens/race/RaceAwards.h"
#include "screens/race/RaceDisplay.h"
#include "screens/ranks/RankScores.h"
#include "screens/result/WinPanel.h"
#include "screens/result/WonLevel.h"

namespace Quarvel {
namespace {

constexpr float kPadStandBack = 10;

bool InTutorial() { return DataMgr::Instance->GetLevel() == Tutorial::kTutorialLevel; }

}  // namespace

void LevelMgr::OnCreate() {
  Lot::OnCreate();
  Instance = this;
  lost.Connect(*this, LevelScreens::OpenFailPanel);
  streetCoinTapped.Connect(*this, LevelScreens::OpenHumanCoinPanel);
}

void LevelMgr::LoadLevel() {
  PassUnreadableLevels();
  const int level = DataMgr::Instance->GetLevel();
  // The win stores the next level at once, while the lot's last cars are still on their way: the tutorial belongs
  // to the level that was built.
  m_inTutorial = InTutorial();
  if (m_inTutorial) MyPlatformUtils::UploadScore();
  std::shared_ptr<const LevelDataSO> record = App::instance->GetLevelData(level);
  if (DataMgr::Instance->GetSaveTemp()) record = GetNewLevelData(std::move(record));
  Build(DontDestroy::CalculateLoadedLevel(level), std::move(record));
  // The new lot wears the selected theme, which need not be the last one asked for (the win screen's skin and the
  // debug button choose one without asking): forgotten, that one is never taken for the theme in place.
  nowAfterChangeSceneType.clear();
  Builder().PlaceStreetCoin();
  PlaceCamera(level);
  HomePanel::Instance->HideDown();
}

void LevelMgr::RefreshLevel() {
  DropCelebration();
  PassUnreadableLevels();
  HomePanel::Instance->FreshShowData(true);
  LoadLevel();
}

void LevelMgr::PassUnreadableLevels() {
  DataMgr& data = *DataMgr::Instance;
  const int first = data.GetLevel();
  // Beyond the last file the files repeat, so that this many tries have read each of them.
  for (int level = first; level - first < App::MaxLevel; ++level) {
    try {
      App::instance->GetLevelData(level);
    } catch (const AssetError& error) {
      Log::Error("第{}关无法读取：{}", level, error.what());
      continue;
    }
    if (level == first) return;
    // Cars kept of an interrupted level belong to the one passed over.
    data.SetSaveTemp(false);
    data.SetLevel(level);
    const int last = level - 1;
    const std::string passed = last == first ? fmt::format("第{}关", first) : fmt::format("第{}至{}关", first, last);
    ToastUtils::Tips(fmt::format("{}文件已损坏，已跳到第{}关", passed, level));
    return;
  }
}

void LevelMgr::PlaceCamera(int level) {
  if (DontDestroy::Instance->m_CollectCameraParam) return FitCamera();
  AdjustCamera({.position = App::instance->m_CameraParams.Get(level, CameraParamsSO::kMain),
                .standBack = MyUtils::IsPad() ? kPadStandBack : 0,
                .arrived = [this] { ShowTutorial(DataMgr::Instance->GetLevel()); }});
}

void LevelMgr::ShowTutorial(int level) {
  if (level == Tutorial::kTutorialLevel) m_tutorial.PlanForLevel1(Cars());
}

bool LevelMgr::MaySwipe(const Car& car) const { return car.courseAlive || !m_inTutorial; }

void LevelMgr::OnCarReachedLane(Car& car) {
  if (!m_inTutorial) return;
  car.RemoveArrow();
  m_tutorial.ChangeCarShowArrow();
}

// A car driven out counts for the tasks as it goes; those still on their way when the lot is won have counted with
// the win.
void LevelMgr::OnCarGone(const Car& car) {
  if (!IsWon()) CountForTasks(car);
}

void LevelMgr::CountForTasks(const Car& car) {
  constexpr std::array kCounters{&LocalTaskVO::AddBigCar, &LocalTaskVO::AddMidCar, &LocalTaskVO::AddSmallCar};
  (DataMgr::Instance->GetLocalTaskVO().*kCounters[static_cast<int>(car.carScale)])(1);
}

// The save first, then the show: all that the win brings is stored in this frame, so that neither a way out of the
// scene nor quitting before the win screen loses any of it, and nothing counts it twice. The screens after the win only
// show it, and grant what a video adds.
void LevelMgr::OnWon(bool skipped) {
  DataMgr& data = *DataMgr::Instance;
  const int level = data.GetLevel();
  const int streak = data.GetWinningStreak() + 1;
  HomePanel::Instance->SetBtnAlive(false);
  for (PackJumpCoin* coin : LevelRoot().GetAllBelow<PackJumpCoin>()) coin->Rest();
  HomePanel::Instance->isStop = true;
  m_celebrating = true;
  data.SetLevel(level + 1);
  data.SetWinningStreak(streak);
  if (streak > data.GetWinningStreakMax()) data.SetWinningStreakMax(streak);
  m_prize = WinPrize::Store(WonLevel::BaseCoins(streak));
  data.GetLocalTaskVO().AddFinishLevel(1);
  for (const Car* car : Cars()) {
    if (std::ranges::find(GetInParkCarList(), car, &Handle<Car>::Get) == GetInParkCarList().end()) CountForTasks(*car);
  }
  data.SaveTaskData();
  RankScores::CountWin();
  m_raceWin = RaceAwards::Count();
  if (!skipped) ZRReport::PassLevel(level, kMainMode);
  App::instance->CheckAndUnLockLevelSome(level);
}

void LevelMgr::Celebrate() {
  SoundMgr::Instance->Vibrate(false);
  HomePanel::Instance->GetNode().Require<RaceAwards>().AfterWin(
      std::exchange(m_raceWin, {}), [this] { colorRibbornAc(); }, [this] { winAc(); });
}

void LevelMgr::colorRibbornAc() {
  m_ribbon = Ribbon::Play([this] { winAc(); });
}

void LevelMgr::winAc() {
  RaceDisplay::Instance->AddCrossLevelRefresh(true, true);
  LevelScreens::OpenWinPanel([this](Node& panel) {
    // A level built anew while the screen was on its way has dropped the win's celebration.
    if (!std::exchange(m_celebrating, false)) return panel.Destroy();
    panel.Require<WinPanel>().TakePrize(std::move(m_prize));
    HomePanel::Instance->SetBtnAlive(true);
  });
}

// The coins that the win stored stay, and show at once; what a video would have added is forgone.
void LevelMgr::DropCelebration() {
  if (!std::exchange(m_celebrating, false)) return;
  HomePanel::Instance->GetNode().Require<RaceAwards>().Drop();
  if (m_ribbon) m_ribbon->Destroy();
  m_raceWin = {};
  m_prize.Release();
  HomePanel::Instance->SetBtnAlive(true);
  HomePanel::Instance->WaitForFirstMove();
}

std::vector<CarTempData> LevelMgr::GetAllInParkMoveData(int& otherWalk) {
  otherWalk = 0;
  std::vector<CarTempData> parked;
  // A car that the remove-car item drives out is no longer parked, though it has not reached the edge yet: it stays
  // gone, and gives back no step.
  const std::vector<Handle<Car>> inPark = GetInParkCarList();
  for (const Handle<Car>& handle : inPark) {
    Car* car = handle.Get();
    if (!car || car->parkState != CarParkState::InPark) continue;
    if (car->isMove) {
      ++otherWalk;
      ReturnToLastStop(*car);
      car->SetMove(false);
    }
    parked.push_back({car->canMove, car->carScale, car->Position()});
  }
  return parked;
}

// Unless another car stands there by now.
void LevelMgr::ReturnToLastStop(Car& car) const {
  const Vec3 reached = car.Position();
  car.GetNode().SetPosition(car.lastStopPos);
  const bool taken = std::ranges::any_of(Cars(), [&](const Car* other) {
    const bool stays = other != &car && other->parkState == CarParkState::InPark && !other->isMove;
    return stays && !car.Ground().Intersection(other->Ground()).Empty();
  });
  if (taken) car.GetNode().SetPosition(reached);
}

std::shared_ptr<const LevelDataSO> LevelMgr::GetNewLevelData(std::shared_ptr<const LevelDataSO> data) {
  DataMgr& model = *DataMgr::Instance;
  const std::vector<CarTempData>& saved = model.GetSaveTempCars();
  const auto restored = std::make_shared<LevelDataSO>(*data);
  restored->allCarNums = static_cast<int>(saved.size());
  for (const CarList& list : kCarLists) {
    LevelDataSO::Points& points = (*restored).*list.points;
    points.clear();
    for (const CarTempData& car : saved) {
      if (car.scale == list.scale && car.canMove == list.axis) points.push_back(car.pos);
    }
  }
  return restored;
}

void LevelMgr::SetAllCar() const { Builder().SetAllCar(); }

void LevelMgr::SetAllPerson() const { Builder().SetAllPerson(); }

void LevelMgr::SetAllCarParticle() const {
  for (Car* car : Cars()) {
    if (car->isPlayParticle) car->PlayParticle();
  }
}

void LevelMgr::RefreshNowSceneSkin(const std::string& type) {
  if (std::exchange(nowAfterChangeSceneType, type) != type) GetScenery().SetTheme(type);
}

}  // namespace Quarvel
