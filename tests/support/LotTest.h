// The fixture of the tests that swipe cars: in the game's own levels, or in a lot drawn as text (levels/Picture.h).
#pragma once

#include "core/Core.h"
#include "levels/LevelRecord.h"
#include "play/Car.h"
#include "play/Lot.h"
#include "support/GameTest.h"

namespace Quarvel {

class LotTest : public GameTest {
 protected:
  /// A drawn lot takes this level's place.
  static constexpr int kDrawnLevel = 2;
  static constexpr Levels::Limits kGenerous{.time = 600, .walk = 99};
  static constexpr Vec3 kLeftwards{-1, 0, 0}, kRightwards{1, 0, 0}, kUpwards{0, 0, 1}, kDownwards{0, 0, -1};

  /// Before the start: makes the picture that level.
  void DrawLevel(std::string_view picture, Levels::Limits limits = kGenerous, int level = kDrawnLevel);

  // These start the game and wait for the camera. They clear the screens round a level away, and keep the fail dialog
  // from opening: a loss is added to `losses` instead.

  void EnterLevel(int level);
  void EnterLot(std::string_view picture, Levels::Limits limits = kGenerous);
  /// The same for a lot that has just been built.
  void Uncover();

  static Lot& TheLot() { return *Lot::Current(); }
  /// The middle of a cell of the picture, counted from its lower left.
  static Vec3 CellAt(int x, int z);
  /// The car that covers that cell. Throws when there is none.
  static Handle<Car> CarAt(int x, int z);
  /// In the driver's pixels.
  static Vec2 PointOf(Vec3 world);

  /// Drags over the car's roof, along a direction on the ground. Takes three frames, or four in the moment after a tap
  /// nearby, in which a press is held until it shows itself a swipe.
  void Swipe(const Handle<Car>& car, Vec3 direction);
  /// Until no car in the lot drives, backs off or rocks.
  void WaitForRest(Place place = Place::current());

  std::vector<Loss> losses;

 private:
  Object m_listener;
};

}  // namespace Quarvel
