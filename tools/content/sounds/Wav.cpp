/*
 * Builds a WAV file in memory as nested chunks: a RIFF chunk that holds the format and then the
 * samples. LittleEndian writes the numbers in the byte order the format needs, whatever the
 * machine's own.
 */
#include "sounds/Wav.h"

#include <algorithm>
#include <cmath>

namespace Quarvel::Sounds {
namespace {

constexpr int kPcm = 1;
constexpr int kChannels = 1;
constexpr int kSampleBytes = 2;
constexpr int kBytesPerSecond = kSampleRate * kChannels * kSampleBytes;
constexpr int kBlockBytes = kChannels * kSampleBytes;
constexpr int kSampleBits = kSampleBytes * 8;
constexpr float kFullScale = 32767;

std::string LittleEndian(long value, int bytes) {
  std::string text;
  // The cast keeps the lowest byte of each shift: 44100, or 0xAC44, in four bytes becomes 44 AC 00
  // 00.
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
  return text;
}

// The length counts the body alone, without the id and the length field. Both inner bodies have an
// even size, so the padding byte that RIFF asks for after an odd one is not needed.
std::string Chunk(const char* id, const std::string& body) { return id + LittleEndian(std::ssize(body), 4) + body; }

}  // namespace

std::string EncodeWav(const Track& track) {
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(kBytesPerSecond, 4) + LittleEndian(kBlockBytes, 2) +
                             LittleEndian(kSampleBits, 2);
  std::string data;
  for (const float sample : track.samples) {
    // Clamped before scaling, since a sample of 1.2 would give 39320, which wraps to a negative
    // number in 16 bits.
    data += LittleEndian(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale), kSampleBytes);
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace Quarvel::Sounds
