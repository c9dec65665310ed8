// Plays sounds: its own clip, which it can loop and stop, and any number of one-shot effects, which mix.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Quarvel {

class AudioSource : public Component {
 public:
  /// What `Play` plays, and whether it goes round.
  Ref<AudioClip> clip;
  bool loop = false;

  /// 0 to 1. A change is heard at once in the source's own clip, and in the one-shots that follow.
  float Volume() const { return m_volume; }
  void SetVolume(float volume);

  /// Plays `clip` from its start. Does nothing without one.
  void Play();
  void Stop();
  /// From `Play` until `Stop`, or until the source is disabled or destroyed.
  bool Playing() const { return m_playing; }

  /// The effect rings out even when the source is gone, so a scene change does not cut a button's click short.
  /// Does nothing for null, as a failed load hands over.
  void PlayOneShot(const Ref<AudioClip>& effect) const;

 protected:
  void Bind(Fields& fields) override;
  void OnDisable() override { Stop(); }

 private:
  float m_volume = 1;
  bool m_playing = false;
  int m_voice = 0;
};

}  // namespace Quarvel
