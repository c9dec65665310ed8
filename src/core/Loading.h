// The loading screen. Its bar makes up its first second, then follows the preload, then creeps on.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Quarvel {

class CanvasGroup;
class Slider;

class Loading : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void FollowPreload();
  Routine FakeProgress();
  Routine Smoke();
  Routine Puff();
  void OpenAgePanel();

  Handle<Slider> m_Slider;
  Ref<Template> m_pfSmoke;
  /// Chases the bar, which may jump.
  Handle<Node> m_car;
  float m_carShare = 0;
  /// Where the puffs begin.
  Handle<Node> m_exhaust;
  /// Puffs go here, so that they stay behind the age panel.
  Handle<Node> m_puffs;
  Ref<Template> agePanel;
  Handle<CanvasGroup> reloginSdkBtn;
  bool m_isFakeProgress = true;
  float m_elpasedTime = 0;
};

}  // namespace Quarvel
