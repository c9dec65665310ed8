/*
 * Makes each sound of the bank in turn and writes it as a WAV file, named after its entry, into
 * "sounds" under the output directory.
 */
#include <fmt/format.h>

#include "maker/Maker.h"
#include "sounds/SoundBank.h"
#include "sounds/Wav.h"

int main(int argc, char** argv) {
  using namespace Quarvel;
  return RunMaker(argc, argv, "Synthesises the music and the sound effects.", [](const std::filesystem::path& out) {
    for (const Sounds::Sound& sound : Sounds::SoundBank()) {
      WriteFile(out / "sounds" / fmt::format("{}.wav", sound.name), Sounds::EncodeWav(sound.Make()));
    }
  });
}
