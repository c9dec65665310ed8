/*
 * Builds the board and its surroundings and answers questions about cells and cars. The cars are
 * kept twice, as tile codes per cell in _mapValues and as objects in _carList; LoadCars fills
 * both, RemoveCarData takes a car out of both, and the two must agree. LoadLevel drops the old
 * board on a further call, and its steps depend on one another, from reading the file to the
 * camera's flight, whose end lets the cars move.
 */
#include "challenge/hrd/HrdLevel.h"

#include <fmt/ranges.h>

#include <span>

#include "challenge/hrd/HrdCar.h"
#include "challenge/hrd/HrdGame.h"
#include "challenge/hrd/HrdInfoLayer.h"
#include "core/Core.h"
#include "play/LotCamera.h"
#include "play/Scenery.h"

namespace Quarvel::Hrd {
namespace {

constexpr float kBoardScale = 2;
constexpr Vec3 kBoardPosition{17, 1, 40};
/// From the board's edge to the middle of a border piece, and along the edge to that of a corner piece.
constexpr float kBorderGap = 0.3f;
constexpr float kCornerGap = 0.25f;
constexpr Vec3 kCornerScale{0.5f, 1, 1};
/// How far short of its viewpoint the camera stops on a screen of 9:16.
constexpr float kCameraShortBy = 5;

template <class Test>
HrdCar* FirstCar(const std::vector<Handle<HrdCar>>& cars, Test test) {
  const auto found = std::ranges::find_if(cars, [&](const Handle<HrdCar>& car) { return test(*car); });
  return found == cars.end() ? nullptr : found->Get();
}

}  // namespace

void HrdLevel::Bind(Fields& fields) {
  fields("pf_EvenCell", pf_EvenCell);
  fields("pf_OddCell", pf_OddCell);
  fields("pf_LaneCell", pf_LaneCell);
  fields("pf_Exit", pf_Exit);
}

void HrdLevel::LoadLevel(int level) {
  // The floor, cars and walls hang under this root, so they go with it, and the list's handles are
  // dropped along with them.
  if (m_objRoot) m_objRoot->Destroy();
  _carList.clear();
  HrdGame& game = *HrdGame::Instance;
  game.hasMoved = game.hasWin = game.winning = game.hasFailed = game.inTutorial = false;
  game.carMoving = true;

  _hrdLevelInfo = HrdLevelInfo::Load(level);
  Node& center = LoadTerrainTheme(_hrdLevelInfo.envLevelData, level);
  GetNode().SetLocalScale(kBoardScale);
  GetNode().SetLocalPosition(kBoardPosition);
  m_objRoot = GetNode().AddChild("root");
  LoadCars();
  LoadFloor();
  LoadWalls();
  // Needs the cars and the walls, as it looks up the ambulance's row and takes out the border
  // piece there.
  OpenExit();

  // Init reads its limits from _hrdLevelInfo, so it cannot come before the file is loaded.
  game.InfoLayer().Init();
  AdjustCamera(center, level);
}

Node& HrdLevel::LoadTerrainTheme(const LevelDataSO& levelData, int level) {
  Node& root = HrdGame::Instance->place();
  root.DestroyChildren();
  return root.AddChild(fmt::format("Level{}", level))
      .Add<Scenery>(std::make_shared<const LevelDataSO>(levelData), DataMgr::Instance->GetTerrainType())
      .Center();
}

void HrdLevel::LoadCars() {
  _mapValues.assign(static_cast<std::size_t>(_hrdLevelInfo.mapRowCount) * _hrdLevelInfo.mapColumnCount, kFree);
  for (const CarItem& item : _hrdLevelInfo.carLst) {
    HrdCar& car = Instantiate(HrdGame::Instance->GetTemplate(item.valueFromTMX), *m_objRoot).Require<HrdCar>();
    car.Init(item, static_cast<int>(_carList.size()));
    car.SetCarValue(car.Index(), item.valueFromTMX);
    _carList.emplace_back(car);
  }
}

void HrdLevel::LoadFloor() {
  Node& floor = m_objRoot->AddChild("floor");
  for (int row = 0; row < _hrdLevelInfo.mapRowCount; ++row) {
    for (int column = 0; column < _hrdLevelInfo.mapColumnCount; ++column) {
      // A chequerboard: {0, 0} is even and {0, 1} odd. The exit's row overrides both.
      const Ref<Template>& plain = (row + column) % 2 == 0 ? pf_EvenCell : pf_OddCell;
      PlaceAt(row == _hrdLevelInfo.outRowIndex ? pf_LaneCell : plain, floor, GetCarPosition({row, column}, 1, 1));
    }
  }
}

void HrdLevel::LoadWalls() {
  const HrdGame& game = *HrdGame::Instance;
  const int rows = _hrdLevelInfo.mapRowCount;
  const int columns = _hrdLevelInfo.mapColumnCount;
  // Row 0 spans z from 0 to 1, and each further row lies one lower. Six rows end at z = -5, so the
  // border stands at 1.3 and -5.3.
  const float top = 1 + kBorderGap;
  const float bottom = 1 - rows - kBorderGap;
  _wallContainer.Clear();
  Node& walls = m_objRoot->AddChild("wallParent");

  for (int column = 0; column < columns; ++column) {
    const float x = column + 0.5f;
    // A piece is filed under the direction of the car that would hit it, so the top one belongs to
    // DownToUp.
    _wallContainer.AddByColumnIndex(column, BeHitDir::DownToUp, PlaceAt(game.pf_HorWall, walls, {x, 0, top}));
    _wallContainer.AddByColumnIndex(column, BeHitDir::UpToDown, PlaceAt(game.pf_HorWall, walls, {x, 0, bottom}));
  }
  for (const float z : {top, bottom}) {
    for (const float x : {-kCornerGap, columns + kCornerGap}) {
      PlaceAt(game.pf_HorWall, walls, {x, 0, z}).SetLocalScale(kCornerScale);
    }
  }
  for (int row = 0; row < rows; ++row) {
    const float z = 0.5f - row;
    _wallContainer.AddByRowIndex(row, BeHitDir::RightToLeft, PlaceAt(game.pf_VertWall, walls, {-kBorderGap, 0, z}));
    _wallContainer.AddByRowIndex(row, BeHitDir::LeftToRight,
                                 PlaceAt(game.pf_VertWall, walls, {columns + kBorderGap, 0, z}));
  }
}

void HrdLevel::OpenExit() {
  Node& piece = _wallContainer.GetVertWallByRowIndex(GetTargetCar().RowIndex(), BeHitDir::LeftToRight);
  // Hidden and not destroyed, so it stays in the container and its position still serves for the
  // exit mark.
  piece.SetActive(false);
  PlaceAt(pf_Exit, *m_objRoot, piece.LocalPosition());
}

void HrdLevel::AdjustCamera(Node& tCenter, int level) {
  HrdGame::Instance->GameCamera().SetPosition(tCenter.Position());
  LotCamera::FlyOut(tCenter, HrdGame::kFixedPos, LotCamera::ByAspect(kCameraShortBy)).Then([level] {
    // HrdInput refuses drags until this is cleared, so it comes before the tutorial starts.
    HrdGame::Instance->carMoving = false;
    if (level == HrdGame::kTutorialLevel) HrdGame::Instance->StartTutoruial();
  });
}

bool HrdLevel::OnBoard(Cell cell) const {
  return cell.row >= 0 && cell.row < _hrdLevelInfo.mapRowCount && cell.column >= 0 &&
         cell.column < _hrdLevelInfo.mapColumnCount;
}

int HrdLevel::IndexOf(Cell cell) const {
  // With 6 columns, {2, 3} gives 15. Without the check {0, 6} would give 6, which is the first
  // cell of row 1.
  if (OnBoard(cell)) return cell.row * _hrdLevelInfo.mapColumnCount + cell.column;
  throw std::out_of_range(fmt::format("数组越界... rowIndex:{},columnIndex:{}", cell.row, cell.column));
}

void HrdLevel::ShowMapValues() const {
  for (int row = 0; row < _hrdLevelInfo.mapRowCount; ++row) {
    Log::Info("{}", fmt::join(std::span(_mapValues).subspan(IndexOf({row, 0}), _hrdLevelInfo.mapColumnCount), ","));
  }
}

Vec3 HrdLevel::GetCarPosition(Cell cell, int width, int height) {
  // A car 2 wide and 1 high has its centre at (1, 0, 0.5) from the corner.
  return CornerOf(cell) + Vec3{width, 0, height} / 2.0f;
}

Vec3 HrdLevel::GetCarPosition(const CarItem& carItem) {
  return GetCarPosition({carItem.rowIndex, carItem.columnIndex}, carItem.width, carItem.height);
}

HrdCar* HrdLevel::GetCarByContainIndex(Cell cell) const {
  return FirstCar(_carList, [cell](const HrdCar& car) { return car.Contain(cell); });
}

HrdCar* HrdLevel::GetCarByIndex(Cell cell) const {
  return FirstCar(_carList, [cell](const HrdCar& car) { return car.Index() == cell; });
}

// Dereferenced without a test: a file loads only with exactly one ambulance, and
// RandomGetNormalCar leaves it out of those that may be taken.
HrdCar& HrdLevel::GetTargetCar() const { return *FirstCar(_carList, std::mem_fn(&HrdCar::IsTargetCar)); }

HrdCar* HrdLevel::RandomGetNormalCar() const {
  std::vector<HrdCar*> cars;
  for (const Handle<HrdCar>& car : _carList) {
    if (!car->IsTargetCar() && !car->Moving()) cars.push_back(car.Get());
  }
  // Null can also mean that the cars left are all sliding, so HrdProp asks again on the next frame
  // while HasNormalCar holds.
  return cars.empty() ? nullptr : Rng().Pick(cars);
}

void HrdLevel::RemoveCarData(HrdCar& car) {
  std::erase(_carList, Handle<HrdCar>(car));
  car.SetCarValue(car.Index(), kFree);
}

}  // namespace Quarvel::Hrd
