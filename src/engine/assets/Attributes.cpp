/*
 * Turns attribute text into typed values and ties each failure to its element. Text that does not
 * fit makes a `Parse` overload throw; `Attributes::With` catches that and fails the element with
 * the attribute's name. `With` also marks what has been read, so `RejectUnread` must come after
 * all reads.
 */
#include "engine/assets/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/base/PerRun.h"

namespace Quarvel {
namespace {

// One bit of a 64-bit mask for each attribute. `With` does not look beyond the 64th, and
// `RejectUnread` fails on any that follow.
constexpr std::size_t kMaxAttributes = 64;

[[noreturn]] void Reject(std::string_view text, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

template <class Number, class... Base>
Number ParseNumber(std::string_view text, std::string_view wanted, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  // from_chars stops without an error at the first character that it cannot use, so the end counts
  // too: "12px" would otherwise pass as 12.
  if (error != std::errc() || end != text.data() + text.size()) Reject(text, wanted);
  return number;
}

template <int N>
void ParseVector(std::string_view text, glm::vec<N, float>& vector, std::size_t fewest = N) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 1 && (words.size() < fewest || words.size() > N)) Reject(text, fmt::format("{} numbers", N));
  for (std::size_t i = 0; i < words.size(); ++i) Parse(words[i], vector[static_cast<int>(i)]);
  // A single number fills all components: "2" gives 2, 2, 2 for a Vec3.
  if (words.size() == 1) vector = glm::vec<N, float>{vector.x};
}

Color ParseHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) Reject(text, "a colour");
  auto bits = ParseNumber<std::uint32_t>(text.substr(1), "a colour", 16);
  // Six digits get a full alpha: 0xFF8000 becomes 0xFF8000FF.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  return Color::From(Vec4{bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF} / 255.0f);
}

struct Palette {
  Palette() {
    const Element palette = Assets::LoadElements("palette");
    for (const Element& entry : palette.children) {
      Attributes read(entry);
      // Calls `ParseHex`, not `Parse`, which would look up names in the palette that is still
      // being built. An entry without a value is passed over.
      read.With("value", [&](std::string_view text) { colors[read.Get<std::string>("name", "")] = ParseHex(text); });
    }
  }

  std::map<std::string, Color, std::less<>> colors;
};

Color Brightened(Color color, float brightness) {
  const Vec3 rgb = color.Rgba();
  // Up to 1 the colour is scaled towards black; above, the excess mixes in white. A channel of 0.4
  // at 1.5 becomes 0.7, and from 2 on the result is white.
  const Vec3 result = brightness <= 1 ? rgb * brightness : glm::mix(rgb, Vec3{1}, std::min(brightness - 1, 1.0f));
  return Color::From({result, color.a});
}

}  // namespace

// The words are views into `text`, which must outlive them. Runs of separators yield no empty
// words.
std::vector<std::string_view> Words(std::string_view text) {
  constexpr std::string_view kSeparators = " ,\t\r\n";
  std::vector<std::string_view> words;
  for (std::size_t begin = text.find_first_not_of(kSeparators); begin != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(kSeparators, begin);
    words.push_back(text.substr(begin, end - begin));
    // After the last word `end` may be npos; searching from there gives npos again, which ends the
    // loop.
    begin = text.find_first_not_of(kSeparators, end);
  }
  return words;
}

void Parse(std::string_view text, bool& value) {
  value = text == "true" || text == "1";
  if (!value && text != "false" && text != "0") Reject(text, "true or false");
}

void Parse(std::string_view text, int& value) { value = ParseNumber<int>(text, "a whole number"); }

void Parse(std::string_view text, float& value) {
  value = ParseNumber<float>(text, "a number");
  // from_chars also accepts "inf" and "nan".
  if (!std::isfinite(value)) Reject(text, "a number");
}

void Parse(std::string_view text, std::string& value) {
  value = text;
  for (std::size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;) value.replace(at, 2, "\n");
}

void Parse(std::string_view text, Vec2& value) { ParseVector(text, value); }

// Two numbers are enough, and z then keeps its earlier value: "3 4" read into 0, 0, 5 gives 3, 4,
// 5.
void Parse(std::string_view text, Vec3& value) { ParseVector(text, value, 2); }

void Parse(std::string_view text, Vec4& value) { ParseVector(text, value); }

void Parse(std::string_view text, Color& value) {
  // Splitting at the last sign makes a chain apply from left to right: "#808080*1.5/0.5" brightens
  // first, then halves the alpha.
  if (const std::size_t at = text.find_last_of("*/"); at != std::string_view::npos) {
    float amount = 1;
    Parse(text.substr(0, at), value);
    Parse(text.substr(at + 1), amount);
    value = text[at] == '*' ? Brightened(value, amount) : value.WithAlpha(value.a * amount);
  } else if (text.starts_with('#')) {
    value = ParseHex(text);
  } else {
    const auto& colors = PerRun<Palette>().colors;
    const auto found = colors.find(text);
    if (found == colors.end()) Reject(text, "a colour of the palette");
    value = found->second;
  }
}

void Parse(std::string_view text, std::vector<float>& values) {
  values.clear();
  for (const std::string_view word : Words(text)) Parse(word, values.emplace_back());
}

bool Attributes::With(std::string_view name, const std::function<void(std::string_view)>& read) {
  const auto& attributes = m_element.attributes;
  for (std::size_t i = 0; i < std::min(attributes.size(), kMaxAttributes); ++i) {
    if (attributes[i].name != name) continue;
    m_read |= std::uint64_t{1} << i;
    try {
      read(attributes[i].value);
    } catch (const std::exception& error) {
      m_element.Fail(fmt::format("{}: {}", name, error.what()));
    }
    return true;
  }
  return false;
}

void Attributes::RejectUnread() const {
  for (std::size_t i = 0; i < m_element.attributes.size(); ++i) {
    if (i >= kMaxAttributes || !(m_read >> i & 1)) {
      m_element.Fail(fmt::format("unknown field \"{}\"", m_element.attributes[i].name));
    }
  }
}

void Attributes::Hold(const Ref<Asset>& asset) const {
  // The library's cache is weak, so this reference keeps the asset loaded for as long as the
  // element holds it.
  if (std::ranges::count(m_element.held, asset) == 0) m_element.held.push_back(asset);
}

int Attributes::IndexOf(std::string_view text, std::initializer_list<std::string_view> words) {
  const auto found = std::ranges::find(words, text);
  if (found == words.end()) Reject(text, fmt::format("one of {}", fmt::join(words, ", ")));
  // The result is the position in `words`, so reordering that list changes what the caller gets.
  return static_cast<int>(found - words.begin());
}

}  // namespace Quarvel
