// The results of a challenge lot. It pays as it leaves, after the coins have flown.
#pragma once

#include "challenge/ChallengeResults.h"

namespace Quarvel {

class ChallengeWinPanel : public ChallengeResults {
 public:
  /// Only shows them: the lot has stored the medals.
  void SetMedalsState(int state) const { ShowMedals(state, "!"); }

 protected:
  void Bind(Fields& fields) override;
  void PayVideo(int coins) override;

 private:
  void NoSeeAd();
  void ReturnMain() const;

  /// What the video has earned; 0 without one.
  int rememberNums = 0;
};

}  // namespace Quarvel
