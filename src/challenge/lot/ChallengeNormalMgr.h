// The lot of a challenge. It is built once, has no street coin, and its win stores medals and prize and leaves the
// main game's progress alone.
#pragma once

#include <optional>

#include "core/CameraParamsSO.h"
#include "core/WinPrize.h"
#include "play/Lot.h"

namespace Quarvel {

class ChallengeNormalMgr : public Lot {
 public:
  /// Builds the current challenge and hands its limits to the display. Throws, naming the file, for a bad one or for
  /// one that the camera table lacks.
  void LoadLevel();
  /// Where the camera stands over challenge `id`, by `table`, the scene's; nothing while cameras are being collected,
  /// when it is fitted to the lot instead. Throws an AssetError that names the table when it lacks the challenge.
  static std::optional<Vec3> TableCamera(const CameraParamsSO& table, int id);

 protected:
  void OnCreate() override;
  void OnWon(bool skipped) override;
  void Celebrate() override;

 private:
  static void OpenLoss(const Loss& loss);
  void winAc();

  /// Stored with the win, for its results.
  WinPrize m_prize;
};

}  // namespace Quarvel
