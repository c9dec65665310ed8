// The manager of a scene's 3D lot: it builds the lot, keeps the registry of its cars, places the camera and counts
// the cars off. The main lot and the challenge lot add only what differs. It sits beside its scene's root and has no
// work of its own in a frame.
#pragma once

#include "core/LevelDataSO.h"
#include "engine/scene/Node.h"
#include "play/LotRegistry.h"

namespace Quarvel {

class LotBuilder;
class Scenery;

enum class FailType { KillMan, NoTime, NoWalk };

/// How an attempt was lost, and how it can go on.
struct Loss {
  FailType type = FailType::KillMan;
  /// To be run when the player has earned a continue.
  Action revive;
  /// The pedestrian who was hit.
  Handle<Node> target;
};

class Lot : public Component, public LotRegistry {
 public:
  /// Absent in a scene without a lot.
  static Handle<Lot> Current() { return s_current; }

  /// Whoever listens opens the fail dialog.
  Signal<const Loss&> lost;
  Signal<> streetCoinTapped;

  // The attempt. It ends once, by a win or by giving up, and begins anew with the next build.

  bool AttemptOver() const { return m_attemptOver; }
  /// Cars that have yet to be counted off.
  int CarsLeft() const { return nowCarNums; }
  /// A car is completely out. The last one wins the lot.
  void DecreaseAndCheckCarNums();
  /// The debug button's win.
  void MustNextLevel();
  /// Raises `lost`, unless the attempt is over.
  void Lose(const Loss& loss);
  /// The player declined to continue: cars that are still on the road no longer win the lot.
  void GiveUp() { m_attemptOver = true; }

  // What has been built. All of these throw before the first build.

  Node& LevelRoot() const { return *nowLevelObj; }
  Scenery& GetScenery() const { return *m_scenery; }
  LotBuilder& Builder() const { return *m_builder; }

  // Where the lots differ for a car.

  virtual bool MaySwipe(const Car&) const { return true; }
  virtual void OnCarReachedLane(Car&) {}
  virtual void OnCarGone(const Car&) {}

 protected:
  /// Where the camera goes after a build.
  struct Viewpoint {
    /// From the camera table.
    Vec3 position{0};
    /// Added to the distance from the lot.
    float standBack = 0;
    Action arrived;
  };

  void OnCreate() override { s_current = this; }

  /// Replaces the lot with that of a record, under the root "Level<number>", in the player's skins.
  void Build(int number, std::shared_ptr<const LevelDataSO> record);
  /// Flies the camera out from the lot's centre. The flight ends with this build.
  void AdjustCamera(const Viewpoint& viewpoint) const;
  /// In place of the flight: lets the camera's CameraAdapter search a position for the table.
  void FitCamera() const;

  /// The lot is empty, or with `skipped` counts as empty. Called once an attempt.
  virtual void OnWon(bool skipped) = 0;

 private:
  void Win(bool skipped);

  static inline Handle<Lot> s_current;

  Handle<Node> nowLevelObj;
  Handle<Scenery> m_scenery;
  Handle<LotBuilder> m_builder;
  int nowCarNums = 0;
  bool m_attemptOver = false;
  bool firstEnterGame = true;
};

}  // namespace Quarvel
