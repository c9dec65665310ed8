// The coin that bobs beside the exit road. It appears half a minute after the build, and again as long after its
// reward has been taken. Only the visible coin can be tapped.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class PackJumpCoin : public Component {
 public:
  /// Hidden, and due to appear half a minute later: a new attempt.
  void Init();
  /// Hides it for the rest of the attempt: the lot has been won. Until the next `Init`, nothing brings it back.
  void Rest();

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void AppearLater();
  void Hide();

  Handle<Node> realObj;
  float limitMaxY = 2.5f;
  float limitMinY = 1;
  /// Units a frame.
  float speed = 0.05f;
  bool up = true;
  bool nowShouldShow = false;
  bool m_resting = false;
  RoutineHandle m_appearing;
};

}  // namespace Quarvel
