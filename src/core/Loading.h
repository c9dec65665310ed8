// The loading screen. Its bar makes up its first second, then follows the preload, then creeps on.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Quarvel {

class Slider;

class Loading : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine FakeProgress();
  Routine Smoke();
  Routine Puff();
  void OpenAgePanel();

  Handle<Slider> m_Slider;
  Ref<Template> m_pfSmoke;
  /// Where the puffs begin; it rides on the bar with the car.
  Handle<Node> m_exhaust;
  /// Puffs go here, so that they stay behind the age panel.
  Handle<Node> m_puffs;
  Ref<Template> agePanel;
  bool m_isFakeProgress = true;
  float m_elpasedTime = 0;
};

}  // namespace Quarvel
