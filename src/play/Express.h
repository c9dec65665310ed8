// A face in a bubble that follows something in the scene, pulses three times and goes. Until it is started, it is a
// still picture.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Express : public Component {
 public:
  /// The templates "Express" + name + a number below `faces`.
  struct Mood {
    const char* name;
    int faces;
  };
  static constexpr Mood kCrash{"Crash", 4}, kWaitCar{"WaitCar", 4}, kWin{"Win", 5}, kFail{"Fail", 4};

  /// The name of one of its faces, at random: "Win3".
  static std::string Any(Mood mood);
  /// Opens that bubble in the Deep layer, over `target`.
  static void Show(std::string_view expressName, Node& target);

  void StartMove(Node& tra);

 protected:
  void Bind(Fields& fields) override;
  void OnStep() override;
  void OnLateFrame() override;

 private:
  bool start = false;
  Handle<Node> target;
  bool toBig = false;
  int bigTimes = 0;
  /// Of its scale, each physics step.
  float speed = 0.01f;
  /// Canvas units from the target.
  Vec2 m_offset{0};
};

}  // namespace Quarvel
