// Music, effects and vibration, each under its saved switch: `SoundMgr::Instance->PlayWin()`. It lives on the hub, so
// the music plays on through scene changes.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quarvel {

class AudioSource;

class SoundMgr : public Component {
 public:
  static inline Handle<SoundMgr> Instance;

  /// The music always runs; these set whether it is heard.
  void PlayBGM() { ToggleMusic(true); }
  void ToggleMusic(bool open);

  /// A clip of the sounds folder, loaded on its first use. Effects mix.
  void PlayEffect(std::string_view src);
  /// The grid puzzle's siren, which loops until stopped and ignores the sound switch.
  void PlayAmbulance();
  void StopAmbulance();
  void Vibrate(bool bShort = true) const;

  void PlayBtnSound() { PlayEffect("fx_Btn"); }
  void PlayTrafficJam() { PlayEffect("fx_TrafficJam"); }
  void PlayCar() { PlayEffect("fx_Car"); }
  void PlayThrustCar() { PlayEffect("fx_ThrustCar"); }
  void PlayThrustPerson() { PlayEffect("fx_ThrustPerson"); }
  void PlayHandrailUp() { PlayEffect("fx_HandrailUp"); }
  void PlayFail() { PlayEffect("fx_Fail"); }
  void PlayWin() { PlayEffect("fx_Win"); }
  void PlayCaidai() { PlayEffect("fx_Caidai"); }
  void PlayGetCoin() { PlayEffect("fx_GetCoin"); }
  void PlayGetCoin2() { PlayEffect("fx_GetCoin2"); }
  void PlayGetCoin3() { PlayEffect("fx_GetCoin3"); }
  void PlayGetStar() { PlayEffect("fx_GetStar"); }
  void PlayStarJoin() { PlayEffect("fx_StarJoin"); }
  void PlayCoinJoin() { PlayEffect("fx_CoinJoin"); }
  void PlayTableFull() { PlayEffect("fx_TableFull"); }
  void PlayGetAward() { PlayEffect("fx_GetAward"); }
  void PlayUpgradeClick() { PlayEffect("fx_UpgradeClick"); }
  void PlayFullBuildClick() { PlayEffect("fx_FullBuildClick"); }
  void PlayBuildAppear() { PlayEffect("fx_BuildAppear"); }
  void PlayZeroClick() { PlayEffect("fx_ZeroClick"); }
  void PlayTaskAward() { PlayEffect("fx_TaskAward"); }

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Handle<AudioSource> m_MusicPlayer;
  Handle<AudioSource> m_SoundPlayer;
  Handle<AudioSource> m_LoopSoundPlayer;
  /// A siren that is stopped while its clip is loading must not start.
  bool m_sirenWanted = false;
};

}  // namespace Quarvel
