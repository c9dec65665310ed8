// Pictures from their files to the textures that are drawn.
#include <bit>

#include "EngineTest.h"
#include "engine/base/Workers.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/Renderer.h"

namespace Quarvel {
namespace {

/// Noise with runs and edges in it, as drawn pictures have, and every alpha.
Bitmap Noise(glm::ivec2 size, std::uint32_t seed) {
  Bitmap bitmap{size, std::vector<glm::u8vec4>(std::size_t(size.x) * size.y)};
  std::uint32_t state = seed;
  // The multiplication wraps at 32 bits, as unsigned numbers may. Only the top eight bits are
  // used, because the low bits of such a generator repeat after short periods.
  const auto next = [&] { return (state = state * 1664525 + 1013904223) >> 24; };
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
    // Three of every seven pixels repeat the one before, so pixels 6 to 9 are equal, for example.
    // The first pixel has none before it and is always drawn anew.
    bitmap.pixels[i] = i % 7 < 3 && i > 0 ? bitmap.pixels[i - 1] : glm::u8vec4(next(), next(), next(), next());
  }
  return bitmap;
}

TEST(PictureTest, FilesReadBackAsTheyWereWrittenAndDamagedOnesNameThemselves) {
  const TempFolder folder;
  for (const glm::ivec2 size : {glm::ivec2{1, 1}, {3, 5}, {64, 17}, {250, 40}}) {
    const Bitmap written = Noise(size, size.x);
    written.Save(folder / "noise.png");
    const Bitmap read = Bitmap::Load(folder / "noise.png");
    EXPECT_EQ(read.size, size);
    EXPECT_TRUE(read.pixels == written.pixels) << size.x << "x" << size.y;
  }

  // The loop wrote every size to the same name, so this is the last and largest picture.
  const std::string whole = folder.Read("noise.png");
  folder.Write("cut.png", whole.substr(0, whole.size() / 2));
  folder.Write("empty.png", "");
  for (const std::string_view name : {"cut.png", "empty.png", "missing.png"}) {
    try {
      Bitmap::Load(folder / name);
      // Reached only if loading did not throw. Each of the three must fail with an error that
      // names its file.
      ADD_FAILURE() << name << " was read";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(std::string(name)));
    }
  }
}

TEST(PictureTest, PremultiplyingRoundsEveryColourAndAlphaAsDividingWould) {
  // Every pair of colour and alpha, and three pixels more, so that the count is no multiple of
  // four and a loop working in groups would meet a remainder.
  Bitmap all{{256 * 256 + 3, 1}, {}};
  for (int colour = 0; colour < 256; ++colour) {
    for (int alpha = 0; alpha < 256; ++alpha) all.pixels.emplace_back(colour, 255 - colour, colour / 2, alpha);
  }
  all.pixels.resize(all.size.x, glm::u8vec4{200, 100, 50, 128});
  const Bitmap straight = all;
  Premultiply(all);
  for (std::size_t i = 0; i < all.pixels.size(); ++i) {
    const glm::ivec4 before = straight.pixels[i];
    // Adding 127 before the whole-number division rounds to the nearest: 3 * 128 = 384 is 1.51
    // times 255, and (384 + 127) / 255 gives 2. As 255 is odd, there is never a tie. Alpha stays
    // as it was.
    const glm::ivec4 expected{(glm::ivec3(before) * before.a + 127) / 255, before.a};
    ASSERT_EQ(glm::ivec4(all.pixels[i]), expected) << "pixel " << i;
  }
}

// The smaller levels are made on the processor, and must be what the software renderer would have made itself, or
// every sprite drawn at less than its size would look different.
TEST(PictureTest, TheSmallerLevelsAreThoseThatTheDriverMakes) {
  // The context must exist before the driver can be asked what it is.
  const GlContext context;
  if (!Gl::IsSoftware()) GTEST_SKIP() << "only the software renderer's own levels are known to the bit";
  const TempFolder folder;
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Odd and very narrow sizes matter most, because halving them drops a remainder and one side
  // reaches a single pixel long before the other.
  for (const glm::ivec2 size : {glm::ivec2{64, 64}, {320, 320}, {25, 9}, {13, 1}, {1, 6}, {100, 42}, {513, 3}}) {
    Noise(size, size.y).Save(folder / "picture.png");
    const std::vector<Bitmap> levels = TextureLevels(folder / "picture.png");
    // Sides are halved, rounding down, until the longer one is 1. For 320 that is 320, 160, 80,
    // 40, 20, 10, 5, 2, 1: nine levels, as 320 has nine bits.
    ASSERT_EQ(levels.size(), std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, size.x, size.y);
    // The driver starts from our own first level, so that only the making of the smaller ones is
    // compared.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, levels[0].pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    for (std::size_t level = 1; level < levels.size(); ++level) {
      const Bitmap& mine = levels[level];
      std::vector<glm::u8vec4> drivers(mine.pixels.size());
      // Pixels are read from a framebuffer, so each level is attached to it in turn. At four bytes
      // a pixel, rows of any width fit the default alignment and come without padding.
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, static_cast<GLint>(level));
      glReadPixels(0, 0, mine.size.x, mine.size.y, GL_RGBA, GL_UNSIGNED_BYTE, drivers.data());
      EXPECT_TRUE(drivers == mine.pixels) << size.x << "x" << size.y << ", level " << level;
    }
    glDeleteTextures(1, &texture);
  }
  glDeleteFramebuffers(1, &framebuffer);
}

TEST(PictureTest, AJobRunsOnceWhereverItRunsAndWhatItThrowsReachesItsTaker) {
  // Atomic, because two workers and the taking thread may count at the same time. It and the jobs
  // are declared outside the block to outlive the workers.
  std::atomic<int> runs = 0;
  std::vector<std::shared_ptr<Workers::Job<int>>> jobs;
  {
    Workers workers(2);
    for (int i = 0; i < 50; ++i) {
      // The loop variable is captured by value, as the job may run long after the loop has moved
      // on.
      jobs.push_back(workers.Post<int>([&runs, i] {
        ++runs;
        if (i == 7) throw std::runtime_error("seven");
        return i * i;
      }));
    }
    // The job posted last is taken first, so taking must not depend on the order of posting.
    EXPECT_EQ(jobs[49]->Take(), 49 * 49);
  }
  // The workers are gone: what they had not begun runs in the taker.
  for (int i = 0; i < 49; ++i) {
    if (i == 7) {
      // The exception was thrown wherever the job ran, and has to be kept until its result is
      // asked for.
      EXPECT_THROW(jobs[i]->Take(), std::runtime_error);
    } else {
      EXPECT_EQ(jobs[i]->Take(), i * i);
    }
  }
  // The job that throws is counted too, since it counts before throwing.
  EXPECT_EQ(runs, 50);
}

class DrawnPictureTest : public EngineTest {
 protected:
  DrawnPictureTest() { Runtime::Instance().SetScreenSize({360, 640}); }

  Bitmap Draw() {
    Frames(1);
    renderer.Draw();
    return renderer.ReadBack();
  }

  // The context is declared first, so it is there when the renderer is made and is still there
  // when the renderer is destroyed.
  GlContext context;
  Renderer renderer;
};

// The renderer reads a picture on another thread as soon as it is loaded, and may make its texture before it is drawn.
TEST_F(DrawnPictureTest, ADamagedPictureIsReportedOnceAndDrawnAsNothing) {
  const Bitmap red{{64, 64}, std::vector<glm::u8vec4>(std::size_t{64} * 64, {255, 0, 0, 255})};
  const TempFolder folder;
  red.Save(folder / "red.png");
  const std::string whole = folder.Read("red.png");
  WriteAsset("pictures/red.png", whole);
  // Only the end is missing, so the beginning of the file still reads as a proper picture.
  WriteAsset("pictures/cut.png", whole.substr(0, whole.size() - 40));
  Make(R"(<node><Canvas/>
      <node anchor="bottom-left" size="100 100"><Image sprite="pictures/red"/></node>
      <node anchor="top-right" size="100 100"><Image sprite="pictures/cut"/></node>
    </node>)");
  for (int frame = 0; frame < 3; ++frame) {
    const Bitmap picture = Draw();
    EXPECT_EQ(glm::ivec4(picture.At(20, 620)), glm::ivec4(255, 0, 0, 255));
    // The damaged picture's place must look like the middle of the screen, where nothing is drawn.
    EXPECT_EQ(glm::ivec4(picture.At(340, 20)), glm::ivec4(picture.At(180, 320)));
  }
  // Three frames were drawn, but the failure is reported once and not once a frame.
  EXPECT_EQ(log.TakeErrors("cut.png"), 1);
}

}  // namespace
}  // namespace Quarvel
