/*
 * Runs one grid puzzle from loading to leaving. The first slide reports the start and, in a timed
 * level, starts the timer. Reaching the exit leads through BeginWin and Win to the drive out, the
 * ribbon and the results; a loss opens the fail layer, from which Revive returns to play. Flags
 * keep these paths apart, and once m_leaving is set the steps of a win do nothing.
 */
#include "challenge/hrd/HrdGame.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "challenge/CurrentChallenge.h"
#include "challenge/Medals.h"
#include "challenge/hrd/HrdCar.h"
#include "challenge/hrd/HrdInfoLayer.h"
#include "challenge/hrd/HrdLevel.h"
#include "challenge/hrd/HrdTutorial.h"
#include "challenge/hrd/HrdWinLayer2.h"
#include "core/Core.h"
#include "engine/assets/Assets.h"
#include "play/LotCamera.h"
#include "play/Ribbon.h"

namespace Quarvel::Hrd {
namespace {

/// World units a second: the speed of a slide on a board whose cells are 2 wide.
constexpr float kDriveSpeed = HrdCar::kSpeedInGrid * 2;
constexpr Vec3 kRightTurn{0, 90, 0};

/// The way to one point of the exit path. Only one of the point's coordinates is read.
struct Leg {
  // An index into a Vec3: 0 for x, 2 for z.
  int axis;
  // Whether the car makes a quarter turn on the way.
  bool turns;
};
constexpr int kX = 0, kZ = 2;
constexpr std::array<Leg, 7> kLegs{
    {{kX, false}, {kX, true}, {kZ, false}, {kZ, true}, {kX, false}, {kX, true}, {kZ, false}}};
/// A vertical car heads straight for the bottom lane.
constexpr int kFirstVerticalLeg = 2;

}  // namespace

void HrdGame::Bind(Fields& fields) {
  fields("m_GameCamera", m_GameCamera);
  fields("m_hrdLevel", m_hrdLevel);
  fields("m_tPaths", m_tPaths);
  fields("pf_infoLayer", pf_infoLayer);
  fields("pf_failLayer", pf_failLayer);
  fields("pf_Tutorial", pf_Tutorial);
  fields("pf_VertWall", pf_VertWall);
  fields("pf_HorWall", pf_HorWall);
  // Makes an entry for each car code, which GetTemplate later looks up by the value in the level
  // file.
  for (const auto& [code, field] : TMXTile::kCars) fields(field, m_pfDict[code]);
  fields.With("m_carSkinTextures", [this](std::string_view addresses) {
    for (const std::string_view address : Words(addresses))
      m_carSkinTextures.push_back(Assets::Load<Material>(address));
  });
}

void HrdGame::OnCreate() {
  SceneRoot::OnCreate();
  Instance = this;
}

void HrdGame::OnSceneStart() {
  Time::SetScale(1);
  m_GameCamera->SetRotation(LotCamera::kFixedRotation);
  m_GameCamera->SetPosition(kFixedPos);
  level = CurrentChallengeId();
  m_infoLayer = Instantiate(pf_infoLayer, UI().Layer(UIType::Main)).Require<HrdInfoLayer>();
  // An exception while the level loads is logged and the player is taken back to the main scene,
  // not left on a half-built board.
  try {
    PlayGame();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    ShowLoading();
  }
}

void HrdGame::PlayGame() { m_hrdLevel->LoadLevel(level); }

void HrdGame::AsyncLoad(std::string_view name, OnLoaded<Template> callback) const {
  ResMgr::AsyncLoad(name, *this, std::move(callback));
}

HrdLevel& HrdGame::Level() const { return *m_hrdLevel; }

HrdInfoLayer& HrdGame::InfoLayer() const { return *m_infoLayer; }

const Ref<Template>& HrdGame::GetTemplate(int tmxValue) const {
  if (const auto found = m_pfDict.find(tmxValue); found != m_pfDict.end()) return found->second;
  throw AssetError(fmt::format("{}: ====>没有对到 valueFromTMX:{} !", HrdLevelInfo::PathOf(level), tmxValue));
}

const Ref<Material>& HrdGame::RandomCarTexture2d() const { return Rng().Pick(m_carSkinTextures); }

void HrdGame::StartTutoruial() {
  // From here on, HrdCar::Move refuses to slide a car that the tutorial does not point at.
  inTutorial = true;
  hrdTutorial = Instantiate(pf_Tutorial, UI().Layer(UIType::Deep)).Require<HrdTutorial>();
  hrdTutorial->TriggerTutorial();
}

void HrdGame::SetMoved() {
  // The exchange returns the old value, so the rest runs for the first slide only.
  if (std::exchange(hasMoved, true)) return;
  ZRReport::StartLevel(level, kChallengeMode);
  if (m_hrdLevel->IsPassLevelByTime()) m_infoLayer->StartTimer();
}

Routine HrdGame::DriveOut(Handle<HrdCar> car, bool overTheCars) {
  Node& node = car->GetNode();
  car->Leave();
  if (overTheCars) car->SetLifted(true);
  const std::size_t first = car->GetMoveType() == MoveType::Vertical ? kFirstVerticalLeg : 0;
  for (std::size_t i = first; i < kLegs.size(); ++i) {
    const Leg leg = kLegs[i];
    Vec3 to = node.Position();
    // Takes one coordinate from the path's point and keeps the others. From (3, 0, -5), a leg
    // along x to a point at x = 12 leads to (12, 0, -5): 9 units, or 0.45 seconds at 20 a second.
    to[leg.axis] = m_tPaths->Child(static_cast<int>(i)).Position()[leg.axis];
    const float seconds = glm::distance(node.Position(), to) / kDriveSpeed;
    // Not awaited: the turn lasts as long as the move below, so the two run together and the car
    // takes the corner as a curve.
    if (leg.turns) node.RotateBy(kRightTurn, seconds).Eased(Ease::Linear);
    co_await node.MoveTo(to, seconds).Eased(Ease::Linear);
    // A lifted car is set down after its first turning leg, which is index 1 for a horizontal car
    // and index 3 for a vertical one. The exchange keeps a later turn from lowering it again.
    if (leg.turns && std::exchange(overTheCars, false)) car->SetLifted(false);
  }
}

Routine HrdGame::RemoveCarAnim(Handle<HrdCar> car, Action callback) {
  co_await DriveOut(car, true);
  // The car is gone before the callback runs, so the callback must not use it.
  car->GetNode().Destroy();
  callback();
}

void HrdGame::BeginWin() {
  // A win by sliding comes here twice, from HrdCar::Move and again from Win; the exchange lets
  // only the first through, so `decided` is not sent again.
  if (m_leaving || std::exchange(winning, true)) return;
  m_infoLayer->HideAllBtn();
  decided();
}

void HrdGame::Win(HrdCar& ambulance) {
  if (m_leaving) return;
  BeginWin();
  hasWin = true;
  m_infoLayer->StopTimer();
  // The winning slide is a step too, and must be counted before the medals: with 10 steps used and
  // a limit of 10 for the third medal, this win takes 11 and misses it.
  m_infoLayer->UseStep();
  m_stars = CalculateResult();
  // The medals and the prize together, before the drive: the results only show them, and add what a video adds.
  DataMgr::Instance->SetChallengeLevelStateById(level, m_stars);
  m_prize = WinPrize::Store(CurrentChallenge().getCoin);
  Start(CarMoveAnim(ambulance));
}

Routine HrdGame::CarMoveAnim(Handle<HrdCar> car) {
  SoundMgr::Instance->PlayAmbulance();
  co_await DriveOut(car, false);
  SoundMgr::Instance->StopAmbulance();
  Ribbon::Play([this] { ShowWinLayer(); });
}

void HrdGame::ShowWinLayer() {
  // Asked again because the drive and the ribbon take time, and the player may have left
  // meanwhile.
  if (m_leaving) return;
  m_infoLayer->GetNode().SetActive(false);
  UI().Open<HrdWinLayer2>("HrdWinLayer2", UIType::Panel, [this](HrdWinLayer2& results) {
    results.SetStars(m_stars);
    results.TakePrize(std::move(m_prize));
  });
}

int HrdGame::CalculateResult() const {
  const HrdLevelConfig& limits = m_hrdLevel->LevelInfo().config;
  // With limits of 20 and 15, a win in 15 earns three medals, in 18 two, and in 25 one.
  return limits.PassByStep() ? MedalsFor(m_infoLayer->GetUsedStep(), limits.stepStar2Step, limits.stepStar3Step)
                             : MedalsFor(m_infoLayer->GetUsedTime(), limits.timeStar2Time, limits.timeStar3Time);
}

void HrdGame::ShowFailLayer() {
  if (!Undecided()) return;
  hasFailed = true;
  m_infoLayer->GetNode().SetActive(false);
  decided();
  UI().Show(pf_failLayer, UIType::Panel);
}

void HrdGame::Revive() {
  m_infoLayer->GetNode().SetActive(true);
  // The board is left as it stands, so play goes on from the same position with the extra steps or
  // seconds of the challenge's row.
  hasFailed = false;
  if (m_hrdLevel->IsPassLevelByStep()) {
    m_infoLayer->AddStep(CurrentChallenge().failAddWalk);
  } else {
    m_infoLayer->AddTime(CurrentChallenge().failAddTime);
  }
}

void HrdGame::ShowLoading() {
  // Only the first call opens the cover, however often leaving is asked for.
  if (!std::exchange(m_leaving, true)) ChallengeLoadingPanel::LeaveForMainScene(UIType::Pop);
}

}  // namespace Quarvel::Hrd
