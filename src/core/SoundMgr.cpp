/*
 * Plays sound through three sources: one for the looping music, one for effects that overlap, and
 * one for the siren. Clips are fetched by name through LoadClip, so playing starts in its
 * callback. The music is switched by volume alone, while effects and vibration ask the saved
 * switches at each call.
 */
#include "core/SoundMgr.h"

#include "core/AssetRefMgrString.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "host/MyPlatformUtils.h"
#include "save/DataMgr.h"
#include "save/SaveEvents.h"

namespace Quarvel {
namespace {

void LoadClip(std::string_view name, const Object& owner, OnLoaded<AudioClip> callback) {
  AssetRefMgrString::Instance->Get<AudioClip>(fmt::format("sounds/{}", name), owner, std::move(callback));
}

void PlayLooped(AudioSource& source, const Ref<AudioClip>& clip) {
  source.clip = clip;
  source.loop = true;
  source.Play();
}

}  // namespace

void SoundMgr::Bind(Fields& fields) {
  fields("m_MusicPlayer", m_MusicPlayer);
  fields("m_SoundPlayer", m_SoundPlayer);
  fields("m_LoopSoundPlayer", m_LoopSoundPlayer);
}

void SoundMgr::OnCreate() {
  Instance = this;
  // Muted until the saved data is ready, since the player's switch is read only then.
  ToggleMusic(false);
  SaveEvents::Instance().dataReady.Connect(*this, [this] {
    if (DataMgr::Instance->GetSound()) PlayBGM();
  });
}

void SoundMgr::OnFirstFrame() {
  LoadClip("fx_bgm", *this, [this](const Ref<AudioClip>& clip) { PlayLooped(*m_MusicPlayer, clip); });
}

void SoundMgr::ToggleMusic(bool open) { m_MusicPlayer->SetVolume(open ? 1 : 0); }

void SoundMgr::PlayEffect(std::string_view src) {
  // Asked before loading, so an effect that is switched off does not fetch its clip either.
  if (!DataMgr::Instance->GetSound()) return;
  LoadClip(src, *this, [this](const Ref<AudioClip>& clip) { m_SoundPlayer->PlayOneShot(clip); });
}

void SoundMgr::PlayAmbulance() {
  m_sirenWanted = true;
  LoadClip("fx_Ambulance", *this, [this](const Ref<AudioClip>& clip) {
    if (m_sirenWanted) PlayLooped(*m_LoopSoundPlayer, clip);
  });
}

void SoundMgr::StopAmbulance() {
  // The flag covers a siren whose clip is still on its way; Stop covers one that is already
  // playing.
  m_sirenWanted = false;
  m_LoopSoundPlayer->Stop();
}

void SoundMgr::Vibrate(bool) const {
  if (DataMgr::Instance->GetVibrate()) MyPlatformUtils::Vibrate();
}

}  // namespace Quarvel
