/*
 * Lays out the lot's surroundings in two layers. Markers, triggers and parking marks are requested
 * once, in `OnCreate`, and outlive a change of theme; `SetTheme` clears ground, terrain, road,
 * gates and snow and loads them anew. Ground, terrain and road wait for the theme's scene, because
 * they fetch their pieces with `SyncGet`, while the gates and the snow have loads of their own.
 * The pole calls go to the left gate alone.
 */
#include "play/Scenery.h"

#include "core/Core.h"
#include "engine/physics/Physics.h"
#include "play/ControlPole.h"
#include "play/GateTriggers.h"

namespace Quarvel {
namespace {

constexpr Vec3 kGroundScale{100, 1, 100};
constexpr float kParkGroundHeight = 0.1f;
constexpr float kLeftTerrainOffset = -9.5f;
/// The entry road lies this far right of its cells, which leaves a median beside the exit road.
constexpr float kEntryShift = 0.65f;
/// A straight piece covers its end cells and reaches a little into the bends.
constexpr float kRoadOverhang = 1.3f;
constexpr Vec3 kLeftGateOffset{-1.5f, 0, 3};
constexpr Vec3 kRightGateOffset{1.5f, 0, 3};
constexpr Vec3 kParkSpaceOffset{0.25f, 0, 1};
constexpr Vec3 kHalfTurn{0, 180, 0};
constexpr Vec3 kSnowPosition{0, 6.41f, 0};

constexpr Vec3 kGateTriggerSize{1, 2, 1};
constexpr float kGateTriggerShift = 0.4f;
constexpr float kRibbonTriggerDistance = 12;
/// From the road to the bounds, in x and in z.
constexpr Vec2 kOutMargin{10, 20};

/// The ring's lower-left corner, and the west end of its top lane.
std::pair<Vec3, Vec3> LeftBends(const LevelDataSO& record) {
  // Takes the two bends in either order and returns the one with the lesser x first. The list must
  // hold two, or `at` throws.
  const Vec3 first = record.LeftDownRoadList.at(0);
  const Vec3 second = record.LeftDownRoadList.at(1);
  return first.x < second.x ? std::pair{first, second} : std::pair{second, first};
}

Vec4 BoundsOf(const LevelDataSO& record) {
  const auto [a, b] = LeftBends(record);
  // The order is least x, greatest x, least z, greatest z. With the left bend at x -3 and the
  // right at 12, the x bounds are -13 and 22.
  return {a.x - kOutMargin.x, record.RightDownRoad.x + kOutMargin.x, std::min(a.z, b.z) - kOutMargin.y,
          record.RightPolePos.z + kRightGateOffset.z + kOutMargin.y};
}

}  // namespace

Node& PlaceAt(const Ref<Template>& source, Node& parent, Vec3 position) {
  Node& clone = Instantiate(source, parent);
  clone.SetLocalPosition(position);
  return clone;
}

// The bounds read `m_record`, not the `record` already moved from, so `m_record` must stay
// declared before `outValue`.
Scenery::Scenery(std::shared_ptr<const LevelDataSO> record, std::string theme)
    : m_record(std::move(record)), m_theme(std::move(theme)), outValue(BoundsOf(*m_record)) {}

void Scenery::OnCreate() {
  // The centre marker and the groups must exist before `SetTheme`, which empties them, and
  // `m_turnPar` before the first `AddTrigger`.
  m_center = AddMarker("CenterObj", m_record->centerLayout);
  m_rightTop = AddMarker("RightTopObj", {m_record->inLayout.z, m_record->inLayout.y});
  terrainPar = GetNode().AddChild("TerrainPar");
  roadPar = GetNode().AddChild("RoadPar");
  m_turnPar = GetNode().AddChild("TurnPar");

  const Vec3 beforeGate{m_record->outLayout.x + kGateTriggerShift, 1, m_record->inLayout.y};
  AddTrigger("upPoleCheck", beforeGate, kGateTriggerSize).Add<PoleUpCheck>();
  AddTrigger("nowOutPoleCheck", beforeGate + kForward * kRibbonTriggerDistance, kGateTriggerSize)
      .Add<NowOutPoleCheck>();
  ProduceParkSpaces();
  SetTheme(m_theme);
}

void Scenery::SetTheme(std::string theme) {
  m_theme = std::move(theme);
  // Dropping the old owner comes before any new load, so that a late piece of the earlier theme
  // cannot land among the new ones.
  m_themeLoads = std::make_unique<Object>();
  for (const Handle<Node>& group : {terrainPar, roadPar, m_center}) group->DestroyChildren();
  for (const Handle<Node>& piece : {nowInGround, poleObjTra1, poleObjTra2}) {
    if (piece) piece->Destroy();
  }
  ManualCache::Instance->LoadTerrainScene(m_theme, *m_themeLoads, Owned(*this, [this] {
                                            ProduceGround();
                                            ProduceTerrain();
                                            ProduceRingRoad();
                                          }));
  ProduceGates();
  ProduceSnow();
}

Node& Scenery::AddMarker(std::string name, Vec2 cell) const {
  Node& marker = GetNode().AddChild(std::move(name));
  // The half puts the marker in the middle of its cell, and the cell's y becomes z: cell (3, 4)
  // gives (3.5, 0, 4.5).
  marker.SetLocalPosition({cell.x + 0.5f, 0, cell.y + 0.5f});
  return marker;
}

Node& Scenery::AddTrigger(std::string name, Vec3 position, Vec3 size) const {
  Node& trigger = m_turnPar->AddChild(std::move(name));
  trigger.SetLocalPosition(position);
  trigger.SetLocalScale(size);
  trigger.Add<BoxCollider>();
  return trigger;
}

Ref<Template> Scenery::Piece(std::string_view name) const {
  return ManualCache::Instance->SyncGet(m_theme + std::string(name));
}

void Scenery::ProduceGround() {
  PlaceAt(Piece("Ground"), *terrainPar, Vec3{0}).SetLocalScale(kGroundScale);

  const Vec4 in = m_record->inLayout;
  // The theme stands inside this key, as in "PackCityParkGround", so `Piece`, which puts it in
  // front, cannot build it.
  const Ref<Template> parkGround = ManualCache::Instance->SyncGet("Pack" + m_theme + "ParkGround");
  nowInGround = PlaceAt(parkGround, GetNode(), m_center->LocalPosition() + kUp * kParkGroundHeight);
  // `inLayout` holds least x, greatest z, greatest x, least z. Both end cells count, hence the 1:
  // columns 2 to 8 make 7.
  nowInGround->SetLocalScale({in.z - in.x + 1, kParkGroundHeight, in.y - in.w + 1});
}

void Scenery::ProduceTerrain() const {
  const Vec4 out = m_record->outLayout;
  PlaceAt(Piece("Down"), *terrainPar, {out.x, 0, out.w});
  PlaceAt(Piece("Left"), *terrainPar, {out.x + kLeftTerrainOffset, 0, m_record->centerLayout.y});
  PlaceAt(Piece("Top"), *terrainPar, {m_record->inLayout.x, 0, out.y});
}

void Scenery::ProduceRingRoad() const {
  const LevelDataSO& record = *m_record;
  const auto [a, b] = LeftBends(record);
  PlaceAt(Piece("PackRoadBendLeftDown"), *roadPar, a);
  PlaceAt(Piece("PackRoadBendLeftDown"), *roadPar, b + kRight * kEntryShift);
  PlaceAt(Piece("PackRoadBendRightDown"), *roadPar, record.RightDownRoad);
  PlaceAt(Piece("PackRoadBendRightTop"), *roadPar, record.RightTopRoad);

  // `horRoadList` feeds the runs along z and `verRoadList` those along x. Each call takes the
  // cells on one side of a bend; the entry road is shifted just as its bend is.
  ProduceRoad(record.horRoadList, a, kForward);
  ProduceRoad(record.horRoadList, b, kForward, kEntryShift);
  ProduceRoad(record.horRoadList, record.RightTopRoad, -kForward);
  ProduceRoad(record.verRoadList, a, kRight);
  ProduceRoad(record.verRoadList, b, kRight);
}

// One stretched piece over all the cells that lie straight in `direction` from `refer`.
void Scenery::ProduceRoad(const LevelDataSO::Points& allRoad, Vec3 refer, Vec3 direction, float shift) const {
  std::optional<Vec3> min, max;
  for (const Vec3 cell : allRoad) {
    // Keeps the cells straight ahead of `refer`. From (1, 0, 1) going forward, (1, 0, 4) differs
    // by (0, 0, 3), whose sign is forward, but (2, 0, 4) gives (1, 0, 1) and is skipped. The other
    // coordinate must match exactly, and `refer` itself, with sign zero, is left out.
    if (glm::sign(Vec3{cell.x - refer.x, 0, cell.z - refer.z}) != direction) continue;
    min = glm::min(min.value_or(cell), cell);
    max = glm::max(max.value_or(cell), cell);
  }
  if (!min) return;

  const bool alongX = direction.x != 0;
  Node& piece = PlaceAt(Piece(alongX ? "PackRoadStraightVer" : "PackRoadStraightHor"), *roadPar,
                        (*min + *max) / 2.0f + kRight * shift);
  // Cells from z 2 to 9 give 7 + 1.3 = 8.3: one unit for the two outer half cells, and 0.15 into
  // each bend.
  const Vec3 length = *max - *min + kRoadOverhang;
  piece.SetLocalScale(alongX ? Vec3{length.x, 1, 1} : Vec3{1, 1, length.z});
}

void Scenery::ProduceGates() {
  ResMgr::AsyncLoad(m_theme + "LeftControlPole", *m_themeLoads, Owned(*this, [this](const Ref<Template>& gate) {
                      poleObjTra1 = PlaceAt(gate, GetNode(), m_record->LeftPolePos + kLeftGateOffset);
                      poleObjTra1->name = m_theme + "LeftControlPole";
                      controlPole = poleObjTra1->Require<ControlPole>();
                    }));
  ResMgr::AsyncLoad(m_theme + "RightControlPole", *m_themeLoads, Owned(*this, [this](const Ref<Template>& gate) {
                      poleObjTra2 = PlaceAt(gate, GetNode(), m_record->RightPolePos + kRightGateOffset);
                      poleObjTra2->SetLocalEuler(kHalfTurn);
                    }));
}

void Scenery::ProduceSnow() const {
  if (m_theme != "Ice" && m_theme != "NewYear2024") return;
  // The snow hangs under the centre marker, whose children `SetTheme` destroys, so it goes with
  // its theme.
  ResMgr::AsyncLoad("xiaxue", *m_themeLoads,
                    Owned(*this, [this](const Ref<Template>& snow) { PlaceAt(snow, *m_center, kSnowPosition); }));
}

void Scenery::ProduceParkSpaces() {
  Node& group = GetNode().AddChild("CarParkSpacePar");
  // Owned by the scenery, not by `m_themeLoads`, so a change of theme during the load does not
  // lose the marks.
  ResMgr::AsyncLoad("PackParkSpace", *this, [this, &group](const Ref<Template>& mark) {
    for (const Vec3 point : m_record->carSpaceDownList) {
      PlaceAt(mark, group, point + kParkSpaceOffset).SetLocalEuler(kHalfTurn);
    }
    for (const Vec3 point : m_record->carSpaceUpList) PlaceAt(mark, group, point + kParkSpaceOffset);
  });
}

void Scenery::UpPole() const {
  if (controlPole) controlPole->TurnUp();
}

void Scenery::DownPole() const {
  if (controlPole) controlPole->TurnDown();
}

void Scenery::PlayColorRibbirn3D() const {
  if (controlPole) controlPole->PlayEffect();
}

}  // namespace Quarvel
