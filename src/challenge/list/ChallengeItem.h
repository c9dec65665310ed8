// The tile of one challenge in the list, and the way into that challenge: for coins the first time, then for a video.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Text;

class ChallengeItem : public Component {
 public:
  /// Rewrites the whole tile. `level` tells whether the challenge's group is open.
  void SetBaseDate(int challengeId, int challengeType, bool level);
  /// Throws for a challenge of an unknown type, and says so for one whose file cannot be played, before anything is
  /// spent or stored.
  void ToChallengeLevel(bool costAd);

 protected:
  void Bind(Fields& fields) override;

 private:
  enum class Look { Locked, Open, Entered, Won, Count };

  /// What shows in one look alone.
  struct LookNodes {
    Handle<Node> background;
    Handle<Node> foreground;
  };

  void ReSetState() const;
  void ResetMedal(int state) const;
  static void EnterChallengeScene(int challengeId, bool isLot);

  std::array<LookNodes, static_cast<int>(Look::Count)> m_looks;
  Handle<Text> titleObj;
  Handle<Text> costCoin;
  Handle<Text> crossLevelTips;
  std::vector<Handle<Node>> ActiveMedals;
  std::vector<Handle<Node>> NoActiveMedals;
  /// By type. One shows until the medals take its place.
  std::vector<Handle<Node>> m_typePictures;

  int id = 0;
  int type = 0;
  bool can = false;
};

}  // namespace Quarvel
