#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/base/PerRun.h"

namespace Quarvel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;  ///< About 23 ms.
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;

int ToMixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

class Mixer::Device {
 public:
  Device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
      const std::string error = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw std::runtime_error(error);
    }
    Mix_AllocateChannels(kChannels);
  }

  ~Device() {
    m_samples.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// With every channel busy, one more sound would not be missed.
  void Play(int voice, const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* samples = Samples(clip);
    const int channel = Mix_GroupAvailable(kAllChannels);
    if (!samples || channel < 0) return;
    m_voices.at(channel) = voice;
    Mix_Volume(channel, ToMixVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
  }

  std::optional<int> ChannelOf(int voice) const {
    const auto found = std::ranges::find(m_voices, voice);
    if (voice == kNoVoice || found == m_voices.end()) return std::nullopt;
    return static_cast<int>(found - m_voices.begin());
  }

 private:
  Mix_Chunk* Samples(const AudioClip& clip) {
    const auto [entry, isNew] = m_samples.try_emplace(clip.file, nullptr, Mix_FreeChunk);
    if (isNew) {
      entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
      if (!entry->second) Log::Error("{}: {}", clip.file.string(), Mix_GetError());
    }
    return entry->second.get();
  }

  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> m_samples;
  std::array<int, kChannels> m_voices{};  ///< The last voice of each channel.
};

Mixer::Mixer() = default;
Mixer::~Mixer() { GetDevice(); }

Mixer& Mixer::Instance() { return PerRun<Mixer>(); }

// SDL's audio stands apart from its video and events, and may be opened on a thread of its own. Nothing else touches
// SDL_mixer until the thread has ended.
void Mixer::OpenDevice() {
  if (m_device || m_opening.valid()) return;
  m_opening = std::async(std::launch::async, [this] {
    try {
      m_device = std::make_unique<Device>();
    } catch (const std::runtime_error& error) {
      m_openError = error.what();
    }
    // SDL keeps a little for each thread that calls it, its error text among it, and frees it only on its own threads.
    SDL_TLSCleanup();
  });
}

Mixer::Device* Mixer::GetDevice() {
  if (m_opening.valid()) {
    m_opening.get();
    if (!m_device) Log::Warning("No audio device, so the game plays silently ({}).", m_openError);
  }
  return m_device.get();
}

void Mixer::SetPaused(bool paused) {
  if (GetDevice()) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

int Mixer::Play(const AudioClip& clip, float volume, bool loop) {
  const int voice = ++m_lastVoice;
  if (Device* device = GetDevice()) device->Play(voice, clip, volume, loop);
  played(clip, volume);
  return voice;
}

// A device that is still being opened has played nothing yet, since `Play` waits for it; so these need not wait.

void Mixer::SetVolume(int voice, float volume) {
  if (m_opening.valid()) return;
  if (const auto channel = m_device ? m_device->ChannelOf(voice) : std::nullopt) {
    Mix_Volume(*channel, ToMixVolume(volume));
  }
}

void Mixer::Stop(int voice) {
  if (m_opening.valid()) return;
  if (const auto channel = m_device ? m_device->ChannelOf(voice) : std::nullopt) Mix_HaltChannel(*channel);
}

}  // namespace Quarvel
