// What reaches the speakers, through SDL's driver that writes the mixed samples to a file.
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace Quarvel {
namespace {

class AudioTest : public GameTest {
 public:
  ~AudioTest() override {
    Stop();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

 protected:
  AudioSource& StartWithDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", (m_folder / "mix").c_str(), 1);
    StartEmpty();
    Mixer::Instance().OpenDevice();
    return World::Instance().Scene().AddChild("Source").Add<AudioSource>();
  }

  /// Waits until the output, from now on, has a stretch of a tenth of a second that is silent, or that is not.
  bool Becomes(bool audible) const {
    constexpr std::size_t kStretch = std::size_t{4410} * 4;
    const std::size_t start = m_folder.Read("mix").size();
    return Eventually([&] {
      const std::string mix = m_folder.Read("mix");
      if (mix.size() < start + kStretch) return false;
      return audible == (mix.find_first_not_of('\0', mix.size() - kStretch) != std::string::npos);
    });
  }

 private:
  TempFolder m_folder;
};

TEST_F(AudioTest, ALoopFollowsItsVolumeAndEndsWithItsSource) {
  AudioSource& source = StartWithDriver("disk");
  source.clip = Assets::Load<AudioClip>("sounds/fx_Ambulance");
  source.loop = true;
  source.Play();
  EXPECT_TRUE(Becomes(true));
  source.SetVolume(0);
  EXPECT_TRUE(Becomes(false));
  source.SetVolume(1);
  source.Play();
  EXPECT_TRUE(Becomes(true));
  source.GetNode().Destroy();
  EXPECT_TRUE(Becomes(false));
}

TEST_F(AudioTest, WithoutADeviceTheGamePlaysSilently) {
  AudioSource& source = StartWithDriver("none-such");
  source.SetVolume(0.5f);
  source.PlayOneShot(Assets::Load<AudioClip>("sounds/fx_Btn"));
  EXPECT_EQ(log.Count("plays silently"), 1);
  EXPECT_THAT(sounds, testing::ElementsAre(testing::FieldsAre("fx_Btn", 0.5f)));
}

}  // namespace
}  // namespace Quarvel
