// Where every sound of a run goes. It is silent until the player's program opens the audio device.
#pragma once

#include <future>

#include "engine/assets/Asset.h"
#include "engine/base/Signal.h"

namespace Quarvel {

class Mixer {
 public:
  static constexpr int kNoVoice = 0;

  Mixer();
  ~Mixer();

  static Mixer& Instance();

  /// Begins to open it in the background, since that can take a tenth of a second; the first call that needs it waits
  /// for it. Without a usable device that call logs a warning, and the game stays silent.
  void OpenDevice();
  /// Holds every sound where it is, as while the window is minimised.
  void SetPaused(bool paused);

  /// Returns the number of the new voice. Numbers are not used twice, so that of a voice that has ended is harmless.
  int Play(const AudioClip& clip, float volume, bool loop);
  void SetVolume(int voice, float volume);
  void Stop(int voice);

  /// Every sound that starts, with its volume; also when there is no device.
  Signal<const AudioClip&, float> played;

 private:
  class Device;

  /// Null when there is none.
  Device* GetDevice();

  /// While it is being opened; the thread alone touches the device and the error.
  std::future<void> m_opening;
  std::unique_ptr<Device> m_device;
  std::string m_openError;
  int m_lastVoice = kNoVoice;
};

}  // namespace Quarvel
