// What the scripted guides share: a list of steps, a hole in a dimmed screen, and a finger that points at the hole.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

/// One step. Positions are canvas units from the middle of the guide.
struct GuideData {
  int id = 0;
  /// Shows the text box.
  bool introduce = false;
  std::string introduceText;
  int fontsize = 0;
  Vec2 clickPos{0};
  Vec2 clickArea{0};
  Vec2 fingerPos{0};
  bool canClose = false;
  /// Runs on the tap that ends the step.
  Action needAddAc;
};

class Guide : public Component {
 public:
  /// Does nothing for a step that does not exist or has no action.
  void InvokeIndexAction(int index) const;

 protected:
  void Bind(Fields& fields) override;
  /// Moves on. Null past the last step.
  const GuideData* NextStep();
  /// The step on show; null before the first and past the last.
  const GuideData* Shown() const { return Step(guideIndex); }
  void PointAt(Vec2 hole, Vec2 holeSize, Vec2 finger) const;

  Handle<Node> clickTra;
  Handle<Node> fingerTra;
  std::vector<GuideData> guideDatas;
  int guideIndex = -1;

 private:
  const GuideData* Step(int index) const;
};

}  // namespace Quarvel
