/*
 * Plays sounds through the shared Mixer and remembers the voice of its own clip, so that later
 * calls can reach it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Fields.h"

namespace Quarvel {

void AudioSource::Bind(Fields& fields) {
  fields("clip", clip);
  fields("loop", loop);
  fields("volume", m_volume);
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  Mixer::Instance().SetVolume(m_voice, m_volume);
}

void AudioSource::Play() {
  // Ends the earlier voice while its number is still known, because the next one overwrites it.
  Stop();
  if (!clip) return;
  m_voice = Mixer::Instance().Play(*clip, m_volume, loop);
  m_playing = true;
}

void AudioSource::Stop() {
  // Clearing the flag makes a repeated Stop do nothing.
  if (std::exchange(m_playing, false)) Mixer::Instance().Stop(std::exchange(m_voice, Mixer::kNoVoice));
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& effect) const {
  if (effect) Mixer::Instance().Play(*effect, m_volume, false);
}

}  // namespace Quarvel
