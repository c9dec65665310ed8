/*
 * Builds a texture's chain of levels on the processor. TextureLevels loads and premultiplies the
 * picture, then halves the last level until a single pixel is left. HalfSize sends levels with two
 * even sides to the SSE2 path of EvenHalf and samples the others through Taps and Mix; both paths
 * round alike, so the choice between them changes speed and not pixels.
 */
#include "engine/render/Mipmaps.h"

#include <emmintrin.h>

namespace Quarvel {
namespace {

// Mix shifts by 8 to divide by this, so the two must change together.
constexpr int kWeightSteps = 256;

/// Where the centre of a smaller pixel falls among the larger ones: the pixel before it, and the weight of the next.
struct Tap {
  int first = 0;
  int second = 0;
  int weight = 0;
};

// From 5 pixels to 2, the centres fall at 0.75 and 3.25: the taps are 0 and 1 with weight 192,
// then 3 and 4 with weight 64. From 1 to 1, both taps are pixel 0.
std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(to);
  for (int i = 0; i < to; ++i) {
    // (i + 1/2) * from / to - 1/2, in 256ths, rounded to the nearest, and a half to the even one.
    const std::int64_t twice = std::int64_t{2 * i + 1} * from * kWeightSteps - std::int64_t{to} * kWeightSteps;
    // Whole 256ths, and a remainder out of 2 * `to`; a remainder equal to `to` is therefore
    // exactly a half.
    const std::int64_t whole = twice / (2 * std::int64_t{to}), rest = twice % (2 * std::int64_t{to});
    const auto at = static_cast<int>(whole + (rest > to || (rest == to && whole % 2 == 1)));
    taps[i] = {at / kWeightSteps, std::min(at / kWeightSteps + 1, from - 1), at % kWeightSteps};
  }
  return taps;
}

// The added half rounds ties up whichever value comes first: at weight 128, both 10 with 11 and 11
// with 10 give 11. That equals the (a + b + 1) >> 1 of EvenHalf.
int Mix(int a, int b, int weight) { return a + (((b - a) * weight + kWeightSteps / 2) >> 8); }

__m128i Load(const std::uint8_t* bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)); }

/// Where both sides are even, each pixel is the mean of four, four pixels at a time.
Bitmap EvenHalf(const Bitmap& level) {
  const glm::ivec2 size = level.size / 2;
  Bitmap half{size, std::vector<glm::u8vec4>(std::size_t(size.x) * size.y)};
  const auto* from = reinterpret_cast<const std::uint8_t*>(level.pixels.data());
  auto* to = reinterpret_cast<std::uint8_t*>(half.pixels.data());
  const std::size_t rowBytes = std::size_t(level.size.x) * 4;
  const auto mean = [](int a, int b) { return (a + b + 1) >> 1; };
  const auto pairs = [](__m128i first, __m128i second) {
    // The left pixels of four pairs, and the right ones; then their means.
    const __m128 a = _mm_castsi128_ps(first), b = _mm_castsi128_ps(second);
    // The float shuffles only move whole pixels; no arithmetic touches their bits. The byte
    // average rounds a half up, like `mean`.
    return _mm_avg_epu8(_mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
                        _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))));
  };
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* upper = from + 2 * std::size_t(y) * rowBytes;
    const std::uint8_t* lower = upper + rowBytes;
    int x = 0;
    for (; x + 4 <= size.x; x += 4, to += 16) {
      const std::size_t at = std::size_t(x) * 8;
      // Eight pixels of each row make four. They are averaged across first and then down, since
      // the rounding depends on it: 0 and 1 over 0 and 0 give 1, not the 0 of a single rounded
      // mean.
      const __m128i top = pairs(Load(upper + at), Load(upper + at + 16));
      const __m128i bottom = pairs(Load(lower + at), Load(lower + at + 16));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_avg_epu8(top, bottom));
    }
    // The up to three pixels left in the row, byte by byte. Byte 5 is channel 1 of pixel 1, so it
    // reads bytes 9 and 13 of each row.
    for (int byte = x * 4; byte < size.x * 4; ++byte) {
      const int channel = byte & 3, pair = (byte - channel) * 2 + channel;
      *to++ = static_cast<std::uint8_t>(mean(mean(upper[pair], upper[pair + 4]), mean(lower[pair], lower[pair + 4])));
    }
  }
  return half;
}

}  // namespace

void Premultiply(Bitmap& bitmap) {
  // (colour * alpha + 127) / 255, without the division, two pixels to a half.
  const auto times = [](__m128i pixels, __m128i keepAlpha) {
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // At most 255 * 255 + 127 = 65152, and 65407 after the next additions, so unsigned 16 bits
    // hold it. The shifts must be logical ones, as the top bit can be set.
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(pixels, alpha), _mm_set1_epi16(127));
    const __m128i quotient =
        _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, 8)), 8);
    return _mm_or_si128(_mm_andnot_si128(keepAlpha, quotient), _mm_and_si128(keepAlpha, pixels));
  };
  // Selects words 3 and 7, the alphas of the two pixels, which must come through unmultiplied.
  const __m128i keepAlpha = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  auto* bytes = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
  const std::size_t count = bitmap.pixels.size();
  std::size_t at = 0;
  for (; at + 4 <= count; at += 4) {
    const __m128i four = Load(bytes + at * 4);
    const __m128i low = times(_mm_unpacklo_epi8(four, _mm_setzero_si128()), keepAlpha);
    const __m128i high = times(_mm_unpackhi_epi8(four, _mm_setzero_si128()), keepAlpha);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + at * 4), _mm_packus_epi16(low, high));
  }
  for (; at < count; ++at) {
    glm::u8vec4& pixel = bitmap.pixels[at];
    for (int channel = 0; channel < 3; ++channel) {
      const int product = pixel[channel] * pixel.a + 127;
      // The same sum as above, so the last pixels match the rest: 200 at alpha 128 gives a product
      // of 25727, and 25828 >> 8 = 100.
      pixel[channel] = static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
    }
  }
}

Bitmap HalfSize(const Bitmap& level) {
  if (level.size.x % 2 == 0 && level.size.y % 2 == 0) return EvenHalf(level);
  // A side of 1 stays 1 while the other still shrinks, so 5 by 3 becomes 2 by 1 and then 1 by 1.
  const glm::ivec2 size = glm::max(level.size / 2, 1);
  const std::vector<Tap> across = Taps(level.size.x, size.x);
  const std::vector<Tap> down = Taps(level.size.y, size.y);
  Bitmap half{size, std::vector<glm::u8vec4>(std::size_t(size.x) * size.y)};
  for (int y = 0; y < size.y; ++y) {
    const Tap& row = down[y];
    for (int x = 0; x < size.x; ++x) {
      const Tap& column = across[x];
      const glm::ivec4 upper = level.At(column.first, row.first), upperNext = level.At(column.second, row.first);
      const glm::ivec4 lower = level.At(column.first, row.second), lowerNext = level.At(column.second, row.second);
      glm::u8vec4& pixel = half.At(x, y);
      for (int channel = 0; channel < 4; ++channel) {
        pixel[channel] =
            static_cast<std::uint8_t>(Mix(Mix(upper[channel], upperNext[channel], column.weight),
                                          Mix(lower[channel], lowerNext[channel], column.weight), row.weight));
      }
    }
  }
  return half;
}

std::vector<Bitmap> TextureLevels(const std::filesystem::path& file) {
  std::vector<Bitmap> levels{Bitmap::Load(file)};
  // Done before any halving, so that the colour of transparent pixels does not bleed into the
  // smaller levels.
  Premultiply(levels.front());
  while (glm::any(glm::greaterThan(levels.back().size, glm::ivec2{1}))) levels.push_back(HalfSize(levels.back()));
  return levels;
}

}  // namespace Quarvel
