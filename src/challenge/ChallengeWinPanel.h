// The results of a challenge lot. The lot stored the medals and the prize when it was won: this screen shows the coins
// arriving, adds what a video adds, and leaves.
#pragma once

#include "challenge/ChallengeResults.h"

namespace Quarvel {

class ChallengeWinPanel : public ChallengeResults {
 public:
  /// Only shows them: the lot has stored the medals.
  void SetMedalsState(int state) const { ShowMedals(state, "!"); }

 protected:
  void Bind(Fields& fields) override;
  void Leave() override;
};

}  // namespace Quarvel
