// The manager of a scene's 3D lot: it builds the lot, keeps the registry of its cars, places the camera and counts
// the cars off. The main lot and the challenge lot add only what differs. It sits beside its scene's root and has no
// work of its own in a frame.
#pragma once

#include <optional>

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
  /// The lot has just been won, before anything of the win is stored: every offer made to the attempt withdraws.
  Signal<> won;
  Signal<> streetCoinTapped;

  // The attempt. It has one outcome at a time: it is won from the moment that no car is left parked, and a loss holds
  // it until a revive, when a lot that was cleared meanwhile is won. Giving up ends it. The next build begins anew.

  /// Neither decided nor given up: the player's moves, taps and the clock count.
  bool InPlay() const { return m_attempt == Attempt::Playing; }
  /// Won, or given up: nothing that happens in the lot counts any more.
  bool AttemptOver() const { return m_attempt == Attempt::Won || m_attempt == Attempt::Over; }
  bool IsWon() const { return m_attempt == Attempt::Won; }
  /// Cars that have yet to be counted off.
  int CarsLeft() const { return nowCarNums; }
  /// A car is completely out. Once the lot is won, the last one to go begins the celebration.
  void DecreaseAndCheckCarNums();
  /// The debug button's win.
  void MustNextLevel();
  /// Raises `lost` while the attempt is in play. The loss's revive lets the attempt go on. A loss that comes while
  /// another is being shown waits for that one's revive.
  void Lose(const Loss& loss);
  /// The player declined to continue: cars that are still on the road no longer win the lot.
  void GiveUp();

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

  /// The lot is won: no car is parked, or with `skipped` the debug button counts it as empty. Stores all that the win
  /// brings, at once. Called once an attempt.
  virtual void OnWon(bool skipped) = 0;
  /// The last car of a won lot has been counted off: the ribbon and the results.
  virtual void Celebrate() = 0;

 private:
  enum class Attempt { Playing, Lost, Won, Over };

  void OnLotCleared() override;
  void Win(bool skipped);
  void Revive(const Action& revive);
  /// Once a won lot is empty.
  void CelebrateOnce();

  static inline Handle<Lot> s_current;

  Handle<Node> nowLevelObj;
  Handle<Scenery> m_scenery;
  Handle<LotBuilder> m_builder;
  int nowCarNums = 0;
  Attempt m_attempt = Attempt::Playing;
  bool m_celebrated = false;
  /// A loss that came while another was shown.
  std::optional<Loss> m_nextLoss;
  bool firstEnterGame = true;
};

}  // namespace Quarvel
