/*
 * Turns a level record into nodes in two waves. Walls, patrol routes and road boxes are placed as
 * the component is created, while obstacles, pedestrian bodies and car skins follow as their
 * assets arrive. Walls and obstacles both append their ground to `m_hindrances`, so that list
 * still grows after creation. Cars come only through `PlaceCars`, which needs the `CarPar` node
 * made in `OnCreate` and reports back through a callback. A change of skin dresses the existing
 * cars and pedestrians again and leaves their holders where they are.
 */
#include "play/LotBuilder.h"

#include "core/Core.h"
#include "engine/render/Mesh.h"
#include "play/Car.h"
#include "play/CarLists.h"
#include "play/Footprint.h"
#include "play/PackJumpCoin.h"
#include "play/PersonPatrol.h"
#include "play/Scenery.h"
#include "play/TurnCar.h"

namespace Quarvel {
namespace {

using Side = CarMoveRoadSign;

constexpr int kObstacleKinds = 3;
constexpr float kObstacleScale = 1.1f;
constexpr float kLineThickness = 0.3f;
constexpr Vec3 kCornerSize{1, 2, 1};
/// From the ring's left column and the lot's top row.
constexpr Vec3 kStreetCoinOffset{2.4f, 1, 7};

}  // namespace

LotBuilder::LotBuilder(std::shared_ptr<const LevelDataSO> record, Scenery& scenery)
    : m_record(std::move(record)), m_scenery(scenery) {}

void LotBuilder::OnCreate() {
  ProduceWalls();
  allCarPar = GetNode().AddChild("CarPar");
  Start(ProduceObstacles());
  ProducePeople();
  ProduceTurns();
}

// The layout's x and z are the left and right columns, w and y the bottom and top rows. The far
// edges get 1 more because a cell reaches from its own number to the next: columns 2 to 8 cover x
// from 2 to 9.
Rect LotBuilder::Area() const {
  const Vec4 in = m_record->inLayout;
  return {{in.x, in.w}, {in.z + 1, in.y + 1}};
}

void LotBuilder::ProduceWalls() {
  Node& group = GetNode().AddChild("WallPar");
  for (const auto& [key, points] :
       {std::pair{"VerWall", &m_record->verWallList}, {"HorWall", &m_record->horWallList}}) {
    const Ref<Template> wall = ResMgr::Load(key);
    for (const Vec3 point : *points) m_hindrances.push_back(Footprint(PlaceAt(wall, group, point)));
  }
}

Routine LotBuilder::ProduceObstacles() {
  Node& group = GetNode().AddChild("ObstaclePar");
  for (int kind = 1; kind <= kObstacleKinds; ++kind) {
    ResMgr::AsyncLoad(fmt::format("PackObstacle{}", kind), *this,
                      [this](const Ref<Template>& obstacle) { obstacleResArray.push_back(obstacle); });
  }
  // Templates are appended in the order they arrive, so an index says nothing about the kind.
  // Nothing is placed until all are there, or the random pick would favour the early ones. At
  // least one frame passes even if they arrive at once.
  do {
    co_await NextFrame();
  } while (std::ssize(obstacleResArray) < kObstacleKinds);

  for (const Vec3 point : m_record->obstacleOneOneList) {
    Node& obstacle = PlaceAt(Rng().Pick(obstacleResArray), group, point);
    // Scaled before the footprint is taken, so that the recorded ground belongs to the obstacle at
    // its final size.
    obstacle.SetLocalScale(kObstacleScale);
    m_hindrances.push_back(Footprint(obstacle));
  }
}

void LotBuilder::PlaceCars(std::function<void(const std::vector<Car*>&)> placed) {
  ManualCache::Instance->LoadCarRes(DataMgr::Instance->CarIndex(), *this, [this, placed = std::move(placed)] {
    std::vector<Car*> cars;
    for (const CarList& list : kCarLists) {
      const Ref<Template> pack = ResMgr::Load(list.pack);
      // The number restarts with each list, while the position in `cars` runs on. With five cars
      // in the first list, the third car of the second list is named with 2 but stands at position
      // 7.
      for (int number = 0; const Vec3 point : (*m_record).*list.points) {
        Node& holder = PlaceAt(pack, *allCarPar, point);
        holder.name = fmt::format("{}{}", list.pack, number++);
        Dress(*cars.emplace_back(&holder.Child(0).Require<Car>()));
      }
    }
    placed(cars);
  });
}

void LotBuilder::SetAllCar() {
  ManualCache::Instance->LoadCarRes(DataMgr::Instance->CarIndex(), *this, [this] {
    for (Car* car : allCarPar->GetAllBelow<Car>()) Dress(*car);
  });
}

// Fetches from the cache synchronously, so it may run only after `LoadCarRes` has called back, as
// both callers see to. The words in `kSizeWords` must keep the order of the `carScale` values. The
// stored skin index counts from 0 and the asset keys from 1: index 0 dresses a big car in
// "PackBigCar1". The paint is drawn anew at each call.
void LotBuilder::Dress(Car& car) const {
  constexpr std::array kSizeWords{"Big", "Mid", "Small"};
  const ManualCache& cache = *ManualCache::Instance;
  const int skin = DataMgr::Instance->CarIndex() + 1;
  const Ref<Template> body =
      cache.SyncGet(fmt::format("Pack{}Car{}", kSizeWords[static_cast<int>(car.carScale)], skin));
  const Ref<Material> paint =
      cache.SyncGetMat(fmt::format("Car{}_{}", skin, Rng().Int(0, ManualCache::kCarPaints - 1)));
  car.RealCar().DestroyChildren();
  Instantiate(body, car.RealCar()).Child(0).Require<Mesh>().SetMaterial(paint);
}

void LotBuilder::ProducePeople() {
  personParIns = GetNode().AddChild("PersonPar");
  for (const LevelDataSO::Points& route : m_record->humanList) {
    if (route.empty()) continue;
    // Taken before the holder is added, and not from the route's index, so an empty route leaves
    // no gap: of three routes with the second empty, the others become PersonPack0 and
    // PersonPack1.
    const int number = personParIns->ChildCount();
    Node& holder = PlaceAt(ResMgr::Load("PackPerson"), *personParIns, route.front());
    holder.name = fmt::format("PersonPack{}", number);
    holder.Add<PersonPatrol>().BeginPatrol(route);
  }
  SetAllPerson();
}

void LotBuilder::SetAllPerson() {
  const std::string key = fmt::format("PackPerson{}", DataMgr::Instance->PersonIndex() + 1);
  ResMgr::AsyncLoad(key, *this, [this](const Ref<Template>& body) {
    for (Node* holder : People()) holder->Require<PersonPatrol>().SetBody(body);
  });
}

// Lays an In box along each edge of the lot and an Out box along the middle of each lane, then the
// corner boxes. With inner columns 2 to 8, the top In box is centred at x = 5 and is 6 wide.
void LotBuilder::ProduceTurns() {
  const Vec4 in = m_record->inLayout;
  const Vec4 out = m_record->outLayout;
  // Road cells are 1 wide, so half a cell leads from a cell's number to its middle: row 15 has its
  // middle line at 15.5.
  const Vec4 lane = out + 0.5f;
  const auto add = [this](std::string name, Vec3 position, Vec3 size, TurnType type, Side side) {
    m_scenery.AddTrigger(std::move(name), position, size).Add<TurnCar>(type, side);
    // Only the Out boxes lie on the middle line, so only they fill what `Lane` returns.
    if (type == TurnType::Out) goodPos[RoadSide::Index(side)] = position;
  };
  const auto addRow = [&](const std::string& name, Side side, float edge, float middle) {
    const float x = (in.x + in.z) / 2;
    add(name + "InCheck", {x, 1, edge}, {in.z - in.x, 1, kLineThickness}, TurnType::In, side);
    add(name + "OutCheck", {x, 1, middle}, {out.z - out.x, 1, kLineThickness}, TurnType::Out, side);
  };
  const auto addColumn = [&](const std::string& name, Side side, float edge, float middle) {
    add(name + "InCheck", {edge, 1, (in.y + in.w) / 2}, {kLineThickness, 1, in.y - in.w}, TurnType::In, side);
    add(name + "OutCheck", {middle, 1, (out.y + out.w) / 2}, {kLineThickness, 1, out.y - out.w}, TurnType::Out, side);
  };
  addRow("top", Side::Top, in.y + 1, lane.y);
  addRow("down", Side::Down, in.w, lane.w);
  addColumn("right", Side::Right, in.z + 1, lane.z);
  addColumn("left", Side::Left, in.x, lane.x);
  // A corner box carries the side that a car comes from: Top at the top right, then Right, then
  // Down.
  add("topRightCheck", {lane.z, 1, lane.y}, kCornerSize, TurnType::UpRight, Side::Top);
  add("downRightCheck", {lane.z, 1, lane.w}, kCornerSize, TurnType::RightDown, Side::Right);
  add("downleftCheck", {lane.x, 1, lane.w}, kCornerSize, TurnType::DownLeft, Side::Down);
}

void LotBuilder::PlaceStreetCoin() const {
  const Vec3 corner{m_record->outLayout.x, 0, m_record->inLayout.y};
  Node& coin = PlaceAt(ResMgr::Load("PackJumpCoin"), m_scenery.TurnPar(), corner + kStreetCoinOffset);
  coin.name = "nowJumpCoin";
  coin.Require<PackJumpCoin>().Init();
}

}  // namespace Quarvel
