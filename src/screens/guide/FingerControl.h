// A finger that keeps tapping, by showing its two pictures in turn.
#pragma once

#include "engine/scene/Fields.h"

namespace Quarvel {

class FingerControl : public Component {
 protected:
  void Bind(Fields& fields) override {
    fields("Stay", Stay);
    fields("Point", Point);
  }
  void OnEnable() override { m_tapping = Start(Tap()); }
  void OnDisable() override { m_tapping.Stop(); }

 private:
  static constexpr float kPictureSeconds = 0.3f;

  Routine Tap() {
    co_await Seconds(kPictureSeconds);
    while (Stay) {
      Point->SetActive(Stay->ActiveSelf());
      Stay->SetActive(!Stay->ActiveSelf());
      co_await Seconds(kPictureSeconds);
    }
  }

  Handle<Node> Stay;
  Handle<Node> Point;
  RoutineHandle m_tapping;
};

}  // namespace Quarvel
