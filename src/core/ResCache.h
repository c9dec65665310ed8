// The preloader, which takes the game from the loading screen to the main scene. It loads the preload list behind the
// splash, waits for the host's login, loads the player's car and terrain sets, and leaves the queue list loading in
// the background. What these two lists name stays loaded for the whole run.
#pragma once

#include "core/ResAddressList.h"
#include "engine/scene/Component.h"

namespace Quarvel {

class ResCache : public Component {
 public:
  static inline Handle<ResCache> Instance;

  /// The preload's progress, 0 to 1.
  float percent = 0;

  /// The address of a name of the preload or the queue list. Throws for any other name.
  const std::string& GetValue(std::string_view key) const;
  bool CompleteLogin() const { return _completeLogin; }
  /// The queue list's names that the player will need first.
  static std::vector<std::string> WarmUpNames();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;

 private:
  Routine StartUp();
  Routine Preload();
  Routine AwaitLogin();
  void LoadSkinSets();
  void EnterMainScene();
  Routine StartLoadResQueue();

  std::string m_preloadTextAsset;
  std::string m_resQueueTextAsset;
  ResAddressList m_dict;
  ResAddressList m_resQueueDict;
  bool _completeLogin = false;
};

}  // namespace Quarvel
