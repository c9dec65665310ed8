// A car of the grid puzzle. It slides along its axis until a car or the border stops it, and bumps what did.
#pragma once

#include "challenge/hrd/BeHitDir.h"
#include "challenge/hrd/CarItem.h"
#include "challenge/hrd/TMXTile.h"
#include "engine/scene/Node.h"
#include "save/CarTempData.h"

namespace Quarvel::Hrd {

class HrdCar : public Component {
 public:
  /// Cells a second.
  static constexpr float kSpeedInGrid = 10;

  /// Puts it on its cells and paints it. `id` is its place in the level file.
  void Init(const CarItem& carItem, int id);

  int Id() const { return m_id; }
  bool IsTargetCar() const { return TMXTile::IsTarget(_carItem.valueFromTMX); }
  MoveType GetMoveType() const { return _carItem.height >= _carItem.width ? MoveType::Vertical : MoveType::Horizontal; }
  int Length() const { return std::max(_carItem.width, _carItem.height); }

  /// Its bottom left cell, which changes when a slide ends.
  Cell Index() const { return m_index; }
  int RowIndex() const { return m_index.row; }
  int ColumnIndex() const { return m_index.column; }
  bool Contain(Cell cell) const;
  /// Writes `value` into the cells that it covers with its bottom left cell on `cell`.
  void SetCarValue(Cell cell, int value) const;

  bool Parked() const { return m_state != State::Leaving; }
  bool Moving() const { return m_state != State::Idle; }

  /// True when a slide has begun; false after a bump, or when the tutorial wants another car.
  bool LeftToRight() { return Move(BeHitDir::LeftToRight); }
  bool RightToLeft() { return Move(BeHitDir::RightToLeft); }
  bool DownToUp() { return Move(BeHitDir::DownToUp); }
  bool UpToDown() { return Move(BeHitDir::UpToDown); }
  void BeHit(BeHitDir dir);

  /// Begins its way out: it answers no more touches, and leaves a trail.
  void Leave();
  /// Carries the body over the other cars and the border, and sets it down again.
  void SetLifted(bool lifted);

 protected:
  void Bind(Fields& fields) override;
  void OnDestroy() override;

 private:
  enum class State { Idle, Sliding, Leaving };

  bool Move(BeHitDir dir);
  /// The cell just beyond its leading edge, which may lie off the board.
  Cell NextCell(BeHitDir dir) const;
  int FreeCells(BeHitDir dir) const;
  Vec3 PositionAt(Cell index) const;
  /// Whether the ambulance, with its bottom left cell on `index`, stands on the exit.
  bool EndsOnTheExit(Cell index) const;
  Routine Slide(BeHitDir dir, int cells);
  /// Also spends the slide's step.
  bool CheckGameWin();
  void Bump(BeHitDir dir);
  Routine Shove(Vec3 offset, float seconds);
  void PlayTrailEffect();

  CarItem _carItem;
  int m_id = 0;
  Cell m_index;
  State m_state = State::Idle;

  /// All that is seen of it. Bumps move only this, so that a slide begun during one still ends on its cells.
  Handle<Node> m_shell;
  Handle<Node> m_model;
  Handle<Node> m_collider;
  Handle<Node> m_objParticleParent;
};

}  // namespace Quarvel::Hrd
