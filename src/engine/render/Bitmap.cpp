/*
 * Reads pictures by a fast path and a general one, and writes them as PNG. Load takes the whole
 * file into memory and offers it to ReadRgba, which walks the chunks, joins and inflates the pixel
 * data with libdeflate, and has Unfilter restore each row. An empty result sends the same bytes on
 * to stb_image, while damage found on the fast path throws at once. Rows must be restored from the
 * top down, since a filter may build on the finished row above.
 */
#include "engine/render/Bitmap.h"

#include <emmintrin.h>
#include <libdeflate.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>

namespace Quarvel {
namespace {

constexpr int kChannels = 4;
constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
/// A chunk's length and name, then its body, then its checksum.
constexpr std::size_t kChunkFrame = 12;

enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

// The bytes are read as unsigned, so that those above 127 do not smear their sign over the higher
// bits. 00 00 01 02 gives 258.
std::uint32_t BigEndian(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // A file that cannot be opened has its fail flag set but not its end flag, and is caught here.
  // An empty file passes as an empty string.
  if (!in && !in.eof()) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  return bytes;
}

// Spreads four bytes over 16-bit lanes, the upper four lanes zero, which leaves room for sums up
// to 510 and for negative differences. The copy through an integer allows any alignment, which
// matters because a filter byte shifts each row by one.
__m128i Widened(const std::uint8_t* pixel) {
  std::int32_t bytes = 0;
  std::memcpy(&bytes, pixel, sizeof(bytes));
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), _mm_setzero_si128());
}

// Packing saturates instead of wrapping, so each lane must already be within 0..255: 300 would
// come out as 255, not as 44.
void Narrowed(__m128i wide, std::uint8_t* pixel) {
  const std::int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(wide, wide));
  std::memcpy(pixel, &bytes, sizeof(bytes));
}

// SSE2 has no absolute value for 16-bit lanes, so the larger of the value and its negative is
// taken.
__m128i Absolute(__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value)); }

/// Undoes a row's filter, a pixel of four bytes at a time; `above` is the row before, already undone.
void Unfilter(Filter filter, const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out, int width) {
  const std::size_t bytes = std::size_t(width) * kChannels;
  const __m128i low = _mm_set1_epi16(0xFF);
  switch (filter) {
    case kNone:
      std::memcpy(out, in, bytes);
      return;
    case kUp: {
      std::size_t at = 0;
      // No byte depends on its left neighbour here, so 16 go at once. Byte addition wraps as PNG
      // wants: 200 + 100 gives 44. A row five pixels wide has 20 bytes, and the last four are left
      // to the plain loop.
      for (; at + 16 <= bytes; at += 16) {
        const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + at)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), sum);
      }
      for (; at < bytes; ++at) out[at] = static_cast<std::uint8_t>(in[at] + above[at]);
      return;
    }
    case kSub:
    case kAverage:
    case kPaeth: {
      // PNG counts the pixels left of a row's first one as zero.
      __m128i left = _mm_setzero_si128();
      __m128i aboveLeft = _mm_setzero_si128();
      for (std::size_t at = 0; at < bytes; at += kChannels) {
        const __m128i up = Widened(above + at);
        // For kSub the left pixel is the whole guess; the other two filters replace it.
        __m128i guess = left;
        // The sum keeps its ninth bit until it is halved: 255 and 254 give 254, where a byte sum
        // would have wrapped first.
        if (filter == kAverage) guess = _mm_srli_epi16(_mm_add_epi16(left, up), 1);
        if (filter == kPaeth) {
          // The neighbour nearest to left + up - above-left, preferring left, then up.
          const __m128i fromLeft = Absolute(_mm_sub_epi16(up, aboveLeft));
          // In the distance from left + up - above-left to a neighbour, that neighbour cancels
          // out, so each distance needs just the other two.
          const __m128i fromUp = Absolute(_mm_sub_epi16(left, aboveLeft));
          const __m128i fromCorner =
              Absolute(_mm_add_epi16(_mm_sub_epi16(up, aboveLeft), _mm_sub_epi16(left, aboveLeft)));
          // With left 10, up 20 and above-left 12 the sum is 18; the distances are 8, 2 and 6, so
          // up is taken.
          const __m128i nearest = _mm_min_epi16(fromLeft, _mm_min_epi16(fromUp, fromCorner));
          // The masks are all ones or all zeros in each lane, so every channel chooses its
          // neighbour for itself. Applying left last lets it win a tie.
          const __m128i takeLeft = _mm_cmpeq_epi16(fromLeft, nearest);
          const __m128i takeUp = _mm_cmpeq_epi16(fromUp, nearest);
          const __m128i upOrCorner = _mm_or_si128(_mm_and_si128(takeUp, up), _mm_andnot_si128(takeUp, aboveLeft));
          guess = _mm_or_si128(_mm_and_si128(takeLeft, left), _mm_andnot_si128(takeLeft, upOrCorner));
        }
        // The mask wraps the sum to a byte before Narrowed could saturate it, and the next pixel
        // needs this finished value as its left.
        left = _mm_and_si128(_mm_add_epi16(Widened(in + at), guess), low);
        aboveLeft = up;
        Narrowed(left, out + at);
      }
      return;
    }
  }
}

/// The common kind of PNG, eight bits of red, green, blue and alpha, not interlaced; nothing for any other kind, which
/// the general reader takes.
std::optional<Bitmap> ReadRgba(const std::string& bytes, const std::filesystem::path& file) {
  const auto damaged = [&](std::string_view what) {
    return std::runtime_error(fmt::format("cannot read {}: {}", file.string(), what));
  };
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  std::string compressed;
  glm::ivec2 size{0};
  // The condition leaves room for a whole frame, so the subtraction in the length check cannot go
  // below zero. With 100 bytes and a chunk at 33, a body may have at most 55.
  for (std::size_t at = kSignature.size(); at + kChunkFrame <= bytes.size();) {
    const std::size_t length = BigEndian(&bytes[at]);
    const std::string_view name(&bytes[at + 4], 4);
    if (length > bytes.size() - at - kChunkFrame) throw damaged("a chunk runs past the end");
    const char* body = &bytes[at + 8];
    if (name == "IHDR") {
      constexpr std::size_t kHeader = 13;
      // Eight bits a channel, colour with alpha, and no interlacing.
      if (length != kHeader || body[8] != 8 || body[9] != 6 || body[12] != 0) return std::nullopt;
      // A side too large for an int turns negative here and is refused by the size check after the
      // loop.
      size = {BigEndian(body), BigEndian(body + 4)};
    }
    // The chunks are pieces of a single zlib stream, cut at any byte, so they have to be joined
    // before inflating.
    if (name == "IDAT") compressed.append(body, length);
    if (name == "IEND") break;
    at += length + kChunkFrame;
  }
  constexpr int kLargest = 1 << 14;
  // A file without a header chunk still has size zero and ends here too. The upper limit also
  // bounds the buffers allocated below.
  if (size.x <= 0 || size.y <= 0 || size.x > kLargest || size.y > kLargest) throw damaged("no sensible size");

  const std::size_t rowBytes = std::size_t(size.x) * kChannels;
  // Each row is preceded by its filter byte: a picture 3 wide and 2 high takes (12 + 1) * 2 = 26
  // bytes.
  std::vector<std::uint8_t> filtered((rowBytes + 1) * size.y);
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) throw std::bad_alloc();
  // With null for the output length, libdeflate reports success only if the data fills the buffer
  // exactly, so too few rows fail as well as too many.
  if (libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), filtered.data(), filtered.size(),
                                 nullptr) != LIBDEFLATE_SUCCESS) {
    throw damaged("its pixels are cut short or corrupt");
  }

  Bitmap bitmap{size, std::vector<glm::u8vec4>(std::size_t(size.x) * size.y)};
  auto* out = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
  const std::vector<std::uint8_t> blank(rowBytes);
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* row = &filtered[y * (rowBytes + 1)];
    // Checked before the cast, because Unfilter has no case for other values and would leave the
    // row unwritten.
    if (row[0] > kPaeth) throw damaged("a row has an unknown filter");
    const std::uint8_t* above = y == 0 ? blank.data() : out + (y - 1) * rowBytes;
    Unfilter(static_cast<Filter>(row[0]), row + 1, above, out + y * rowBytes, size.x);
  }
  return bitmap;
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file);
  if (std::optional<Bitmap> common = ReadRgba(bytes, file)) return std::move(*common);

  Bitmap bitmap;
  // Four channels are asked for whatever the file holds, so the result can be read as u8vec4. The
  // pointer frees the pixels even if the copy below throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &bitmap.size.x, &bitmap.size.y, nullptr, kChannels),
      stbi_image_free);
  if (!pixels) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), stbi_failure_reason()));
  const auto* first = reinterpret_cast<const glm::u8vec4*>(pixels.get());
  // Widened before multiplying, so that the product is not limited to an int.
  bitmap.pixels.assign(first, first + std::ptrdiff_t{bitmap.size.x} * bitmap.size.y);
  return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
  // The error is dropped on purpose: if the folder is missing after this, the write below fails
  // and throws. A bare file name has an empty parent path, which must not count as a failure.
  std::error_code showsAsAFailedWrite;
  std::filesystem::create_directories(file.parent_path(), showsAsAFailedWrite);
  if (!stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(), size.x * kChannels)) {
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
}

}  // namespace Quarvel
