// The three steps of the first grid puzzle: a hint, and a hand over the one car that may slide. It ends early when the
// car of its step has been taken away.
#pragma once

#include "challenge/hrd/BeHitDir.h"
#include "engine/scene/Node.h"

namespace Quarvel {
class Text;
}

namespace Quarvel::Hrd {

class HrdTutorial : public Component {
 public:
  static constexpr int kMaxCount = 3;

  /// The bottom left cell of the step's car. Throws after the last step.
  Cell GetCanMoveIndex() const;
  bool PointsAt(Cell cell) const { return _tutorIndex < kMaxCount && cell == GetCanMoveIndex(); }

  /// Shows the step, or ends the tutorial after the last.
  void TriggerTutorial();
  /// The step's car has begun to slide.
  void FinishTutorial();
  /// Shows and hides the hint by turns, for ever.
  Routine AsyncBlinkAnim();

 protected:
  void Bind(Fields& fields) override;
  void OnFrame() override;

 private:
  Routine MoveHand(Handle<Node> rtHand, Vec2 begin, Vec2 end);
  void End() const;

  /// One for each step, with the children "start", "end" and "hand".
  std::vector<Handle<Node>> m_objOPs;
  Handle<Text> m_lbTip;
  int _tutorIndex = 0;
};

}  // namespace Quarvel::Hrd
