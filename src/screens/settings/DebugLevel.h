// The testers' corner of the settings: a jump to any level, and the count of watched videos. It shows in debug mode
// and to game masters.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Slider;
class Text;

class DebugLevel : public Component {
 public:
  static constexpr int kVirtualLevel = 3000;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  int ChosenLevel() const;
  void Slider_Change() const;
  void Btn_Jump() const;
  void CountVideos(int change) const;

  Handle<Slider> m_Slider;
  Handle<Text> m_lbLevel;
  Handle<Text> m_lbExtraText;
};

}  // namespace Quarvel
