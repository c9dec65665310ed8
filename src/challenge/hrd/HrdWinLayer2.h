// The results of a grid puzzle. It shows the stars and the prize that the winning slide has stored, reports the pass
// itself, and adds what a video adds.
#pragma once

#include "challenge/ChallengeResults.h"

namespace Quarvel::Hrd {

class HrdWinLayer2 : public ChallengeResults {
 public:
  /// Before the first frame.
  void SetStars(int stars) { m_stars = stars; }
  /// Flies the coins from a world position, then leaves for the main scene. False when the results have paid already.
  bool PlayCoinAnim(Vec3 pos);

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;
  void Leave() override;

 private:
  void Btn_Claim();

  int m_stars = 1;
};

}  // namespace Quarvel::Hrd
