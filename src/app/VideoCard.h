// The desktop host's rewarded video: a countdown that pays when it is sat out, and fails when it is closed.
#pragma once

#include "engine/scene/Component.h"

namespace Quarvel {

class Slider;
class Text;

class VideoCard : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { ShowTime(); }
  void OnFrame() override;

 private:
  void ShowTime() const;
  void Finish(const char* message) const;

  Handle<Text> m_countdown;
  Handle<Slider> m_progress;
  float m_watchedSeconds = 0;
};

}  // namespace Quarvel
