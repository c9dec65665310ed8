/*
 * Moves one car over the board's grid of cell values. Move counts the free cells ahead and starts
 * a slide, or only a bump when there are none. When a slide ends, the car rewrites its cells in
 * the grid, lets the game count the step or take the win, and bumps what stopped it. The other
 * cars find their way by the same grid, so it must match where the cars stand.
 */
#include "challenge/hrd/HrdCar.h"

#include "challenge/hrd/HrdGame.h"
#include "challenge/hrd/HrdInfoLayer.h"
#include "challenge/hrd/HrdLevel.h"
#include "challenge/hrd/HrdTutorial.h"
#include "core/Core.h"
#include "engine/render/Mesh.h"

namespace Quarvel::Hrd {
namespace {

// Cells, degrees, and seconds each way.
constexpr float kDumpDistance = 0.2f;
constexpr float kDumpTime = 0.1f;
constexpr float kBeHitDumpDistance = 0.15f;
constexpr float kBeHitDumpTime = 0.15f;
constexpr float kRotateValue = 10;
constexpr float kWallAnimTime = 0.08f;
constexpr float kWallRotate = 5;
constexpr float kTopWallRotate = 7;
constexpr float kLiftHeight = 1;
constexpr float kLiftTime = 0.08f;
constexpr float kTrailScale = 0.5f;

/// By BeHitDir.
constexpr std::array kWallLean{kWallRotate, -kWallRotate, -kWallRotate, kTopWallRotate};
constexpr Vec3 kVertWallRest{0, 90, 0};

HrdLevel& Board() { return HrdGame::Instance->Level(); }

/// Turns a node to `degrees`, and back to `rest`.
void Rock(Node& node, Vec3 degrees, Vec3 rest, float seconds) {
  node.RotateTo(degrees, seconds).Then([&node, rest, seconds] { node.RotateTo(rest, seconds); });
}

}  // namespace

void HrdCar::Bind(Fields& fields) {
  fields("shell", m_shell);
  fields("model", m_model);
  fields("collider", m_collider);
  fields("m_objParticleParent", m_objParticleParent);
}

void HrdCar::Init(const CarItem& carItem, int id) {
  _carItem = carItem;
  m_id = id;
  m_index = {carItem.rowIndex, carItem.columnIndex};
  GetNode().SetLocalPosition(HrdLevel::GetCarPosition(carItem));
  // The ambulance keeps the material of its template; other cars get a random skin on the first
  // mesh of the model.
  if (!IsTargetCar()) m_model->GetAllBelow<Mesh>().at(0)->SetMaterial(HrdGame::Instance->RandomCarTexture2d());
}

void HrdCar::OnDestroy() {
  // The sound manager may already be gone when the car is destroyed.
  if (IsTargetCar() && SoundMgr::Instance) SoundMgr::Instance->StopAmbulance();
}

bool HrdCar::Contain(Cell cell) const {
  // Row numbers grow towards the near side, so a car reaches from its bottom row into smaller
  // ones: with bottom row 4 and height 2, it covers rows 4 and 3.
  return cell.row <= m_index.row && cell.row > m_index.row - _carItem.height && cell.column >= m_index.column &&
         cell.column < m_index.column + _carItem.width;
}

void HrdCar::SetCarValue(Cell cell, int value) const {
  const BeHitDir along = GetMoveType() == MoveType::Vertical ? BeHitDir::DownToUp : BeHitDir::LeftToRight;
  for (int i = 0; i < Length(); ++i) Board().SetValue(Stepped(cell, along, i), value);
}

Vec3 HrdCar::PositionAt(Cell index) const { return HrdLevel::GetCarPosition(index, _carItem.width, _carItem.height); }

Cell HrdCar::NextCell(BeHitDir dir) const {
  // Walks from the bottom left cell until it is outside the car, so one loop serves all
  // directions. For a car 3 wide at column 1, the next cell is column 4 to the right and column 0
  // to the left.
  Cell next = m_index;
  while (Contain(next)) next = Stepped(next, dir);
  return next;
}

int HrdCar::FreeCells(BeHitDir dir) const {
  int count = 0;
  // The bounds test comes first, so that GetValue is not asked for a cell off the board.
  for (Cell cell = NextCell(dir); Board().OnBoard(cell) && Board().GetValue(cell) == HrdLevel::kFree; ++count) {
    cell = Stepped(cell, dir);
  }
  return count;
}

bool HrdCar::Move(BeHitDir dir) {
  const int cells = FreeCells(dir);
  if (cells == 0) {
    Bump(dir);
    return false;
  }
  HrdGame& game = *HrdGame::Instance;
  if (game.inTutorial) {
    // Comes after the test for free cells, so a blocked car still bumps during the tutorial.
    if (!game.hrdTutorial->PointsAt(m_index)) return false;
    game.hrdTutorial->FinishTutorial();
  }
  game.SetMoved();
  // The win is announced before the slide starts, which hides the buttons while the ambulance is
  // still moving. Win itself follows from CheckGameWin when the slide ends.
  if (EndsOnTheExit(Stepped(m_index, dir, cells))) game.BeginWin();
  Start(Slide(dir, cells));
  return true;
}

Routine HrdCar::Slide(BeHitDir dir, int cells) {
  const Cell to = Stepped(m_index, dir, cells);
  HrdGame::Instance->carMoving = true;
  m_state = State::Sliding;
  co_await GetNode().LocalMoveTo(PositionAt(to), cells / kSpeedInGrid).Eased(Ease::Linear);

  // Clear first, then write: a slide shorter than the car leaves old and new cells overlapping. A
  // car of length 3 that moves by 1 keeps 2 of its cells, and clearing last would mark those free.
  SetCarValue(m_index, HrdLevel::kFree);
  m_index = to;
  SetCarValue(m_index, _carItem.valueFromTMX);
  m_state = State::Idle;
  HrdGame::Instance->carMoving = false;
  if (!CheckGameWin()) Bump(dir);
}

bool HrdCar::EndsOnTheExit(Cell index) const {
  const HrdLevelInfo& info = Board().LevelInfo();
  // The exit is compared with the right end: a car 2 wide with its left cell in column 4 ends in
  // column 5.
  return IsTargetCar() &&
         Stepped(index, BeHitDir::LeftToRight, _carItem.width - 1) == Cell{info.outRowIndex, info.outColumnIndex};
}

bool HrdCar::CheckGameWin() {
  HrdGame& game = *HrdGame::Instance;
  if (EndsOnTheExit(m_index)) {
    game.Win(*this);  // which counts this step before it keeps the medals
  } else {
    game.InfoLayer().UseStep();
  }
  // Win does nothing while the scene is being left, so reaching the exit alone does not make this
  // true.
  return game.hasWin;
}

void HrdCar::Bump(BeHitDir dir) {
  SoundMgr::Instance->PlayThrustCar();
  Start(Shove(VectorOf(dir) * kDumpDistance, kDumpTime));
  const Cell next = NextCell(dir);
  if (Board().OnBoard(next)) {
    if (HrdCar* other = Board().GetCarByContainIndex(next)) other->BeHit(dir);
    return;
  }
  const HrdWallContainer& walls = Board().WallContainer();
  Node& piece = IsHorizontal(dir) ? walls.GetVertWallByRowIndex(RowIndex(), dir)
                                  : walls.GetHorWallByColumnIndex(ColumnIndex(), dir);
  // A side wall rests turned by 90 degrees, so the lean is added to its rest: pushed to the right,
  // it turns to (5, 90, 0) and back.
  const Vec3 rest = IsHorizontal(dir) ? kVertWallRest : Vec3{0};
  Rock(piece, rest + kRight * kWallLean[static_cast<int>(dir)], rest, kWallAnimTime);
}

void HrdCar::BeHit(BeHitDir dir) {
  // A push along the car's own axis shoves it; one from the side only tips it.
  if (IsHorizontal(dir) == (GetMoveType() == MoveType::Horizontal)) {
    Start(Shove(VectorOf(dir) * kBeHitDumpDistance, kBeHitDumpTime));
  } else {
    // The cross product gives the axis to tip about: for a push to the right, (0, 1, 0) x (1, 0,
    // 0) is (0, 0, -1), which leans the roof away from the push.
    Rock(*m_shell, glm::cross(kUp, VectorOf(dir)) * kRotateValue, Vec3{0}, kBeHitDumpTime);
  }
}

Routine HrdCar::Shove(Vec3 offset, float seconds) {
  co_await m_shell->LocalMoveBy(offset, seconds);
  co_await m_shell->LocalMoveBy(-offset, seconds);
}

void HrdCar::Leave() {
  m_state = State::Leaving;
  m_collider->layer.clear();
  PlayTrailEffect();
}

// The move is relative, so each lift needs exactly one setting down.
void HrdCar::SetLifted(bool lifted) { m_shell->LocalMoveBy(kUp * (lifted ? kLiftHeight : -kLiftHeight), kLiftTime); }

void HrdCar::PlayTrailEffect() {
  // The index counts from 0 and the names from 1: index 0 loads PackEffect1.
  const std::string name = fmt::format("PackEffect{}", DataMgr::Instance->ParticleIndex() + 1);
  const auto place = [this](const Ref<Template>& trail) {
    Instantiate(trail, *m_objParticleParent).SetLocalScale(kTrailScale);
  };
  HrdGame::Instance->AsyncLoad(name, Owned(*this, place));
}

}  // namespace Quarvel::Hrd
