// The lot of a challenge. It is built once, has no street coin, and its win stores medals and prize and leaves the
// main game's progress alone.
#pragma once

#include "play/Lot.h"

namespace Quarvel {

class ChallengeNormalMgr : public Lot {
 public:
  /// Builds the current challenge and hands its limits to the display. Throws, naming the file, for a bad one.
  void LoadLevel();

 protected:
  void OnCreate() override;
  void OnWon(bool skipped) override;
  void Celebrate() override;

 private:
  static void OpenLoss(const Loss& loss);
  static void winAc();
};

}  // namespace Quarvel
