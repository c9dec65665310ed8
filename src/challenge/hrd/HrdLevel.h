// The board of a grid puzzle: its cells, cars and border, and the scenery round it. In the board's own space a cell is
// one unit square.
#pragma once

#include "challenge/hrd/HrdLevelInfo.h"
#include "challenge/hrd/HrdWallContainer.h"
#include "engine/assets/Asset.h"

namespace Quarvel::Hrd {

class HrdCar;

class HrdLevel : public Component {
 public:
  /// The value of a cell that no car covers. Any other holds its car's tile code.
  static constexpr int kFree = 0;

  /// Builds it all and flies the camera out; no car moves until it has arrived. Throws for a bad file, naming it.
  void LoadLevel(int level);

  const HrdLevelInfo& LevelInfo() const { return _hrdLevelInfo; }
  bool IsPassLevelByStep() const { return _hrdLevelInfo.config.PassByStep(); }
  bool IsPassLevelByTime() const { return _hrdLevelInfo.config.PassByTime(); }
  const HrdWallContainer& WallContainer() const { return _wallContainer; }

  bool OnBoard(Cell cell) const;
  /// Both throw for a cell off the board. A sliding car keeps its old cells until it stops.
  int GetValue(Cell cell) const { return _mapValues[IndexOf(cell)]; }
  void SetValue(Cell cell, int value) { _mapValues[IndexOf(cell)] = value; }
  /// Writes the rows to the log.
  void ShowMapValues() const;

  /// The centre of a car of this size whose bottom left cell is `cell`, and of a car where its file puts it.
  static Vec3 GetCarPosition(Cell cell, int width, int height);
  static Vec3 GetCarPosition(const CarItem& carItem);

  /// Those on the board, in the file's order.
  const std::vector<Handle<HrdCar>>& Cars() const { return _carList; }
  /// The car that covers the cell, and the one whose bottom left cell it is. Null when there is none.
  HrdCar* GetCarByContainIndex(Cell cell) const;
  HrdCar* GetCarByIndex(Cell cell) const;
  HrdCar& GetTargetCar() const;

  bool HasNormalCar() const { return _carList.size() > 1; }
  /// Neither the ambulance nor a car that is sliding. Null when there is none.
  HrdCar* RandomGetNormalCar() const;
  /// Takes the car off the list and frees its cells.
  void RemoveCarData(HrdCar& car);

 protected:
  void Bind(Fields& fields) override;

 private:
  int IndexOf(Cell cell) const;
  /// Returns the marker at the lot's centre.
  Node& LoadTerrainTheme(const LevelDataSO& levelData, int level);
  void LoadFloor();
  void LoadCars();
  void LoadWalls();
  void OpenExit();
  void AdjustCamera(Node& tCenter, int level);

  /// The paving: cells of either shade, those of the ambulance's row, and the mark in the border's gap.
  Ref<Template> pf_EvenCell, pf_OddCell, pf_LaneCell, pf_Exit;

  HrdLevelInfo _hrdLevelInfo;
  /// Row by row.
  std::vector<int> _mapValues;
  std::vector<Handle<HrdCar>> _carList;
  HrdWallContainer _wallContainer;
  Handle<Node> m_objRoot;
};

}  // namespace Quarvel::Hrd
