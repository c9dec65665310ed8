// The bubble of free coins on the main display. It comes and goes on real time, and pays for a video.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Text;

class RandomCoin : public Component {
 public:
  /// How long the bubble stays, and how long it stays away.
  static constexpr int kTotalSeconds = 180;
  static constexpr int kWaitSeconds = 300;

  void Btn_RandomCoin();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override { ReShowNext(); }

 private:
  void ReShowNext();
  Routine Cycle();

  Handle<Node> m_obj;
  Handle<Text> m_lbTime;
  /// The countdown holds while a video is pending.
  bool m_Pause = false;
  RoutineHandle m_cycle;
};

}  // namespace Quarvel
