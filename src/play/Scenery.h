// What surrounds the cars in the main lot, the challenge lot and the grid puzzle: ground, terrain, ring road, gates,
// parking marks and snow. It builds them under its node, from a level record (see docs/levels.md).
//
//   Scenery& scenery = root.Add<Scenery>(record, DataMgr::Instance->GetTerrainType());
#pragma once

#include "core/LevelDataSO.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class ControlPole;

/// Clones a template to a local position.
Node& PlaceAt(const Ref<Template>& source, Node& parent, Vec3 position);

class Scenery : public Component {
 public:
  /// `theme` is a terrain word, such as "City".
  Scenery(std::shared_ptr<const LevelDataSO> record, std::string theme);

  /// Replaces all that belongs to a theme. What is not loaded yet appears when it is.
  void SetTheme(std::string theme);

  /// Markers at the lot's centre and in its upper-right cell.
  Node& Center() const { return *m_center; }
  Node& RightTop() const { return *m_rightTop; }

  /// The group of the invisible boxes, which begins with the two at the exit gate.
  Node& TurnPar() const { return *m_turnPar; }
  Node& AddTrigger(std::string name, Vec3 position, Vec3 size) const;

  /// A car beyond these has gone: the least and greatest x, the least and greatest z.
  Vec4 GetOutValue() const { return outValue; }

  /// The exit gate. Nothing happens while it is still loading.
  void UpPole() const;
  void DownPole() const;
  void PlayColorRibbirn3D() const;

 protected:
  void OnCreate() override;

 private:
  Node& AddMarker(std::string name, Vec2 cell) const;
  void ProduceGround();
  void ProduceTerrain() const;
  void ProduceRingRoad() const;
  void ProduceRoad(const LevelDataSO::Points& allRoad, Vec3 refer, Vec3 direction, float shift = 0) const;
  void ProduceGates();
  void ProduceSnow() const;
  void ProduceParkSpaces();
  Ref<Template> Piece(std::string_view name) const;

  std::shared_ptr<const LevelDataSO> m_record;
  std::string m_theme;
  /// Owns the loads of the present theme, so that those of an earlier one place nothing.
  std::unique_ptr<Object> m_themeLoads;
  Vec4 outValue{0};

  Handle<Node> m_center, m_rightTop, m_turnPar;
  Handle<Node> terrainPar, roadPar, nowInGround;
  Handle<Node> poleObjTra1, poleObjTra2;
  Handle<ControlPole> controlPole;
};

}  // namespace Quarvel
