// Reads the attributes of one element into typed values, and finds the ones that nobody asked for.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/assets/Assets.h"

namespace Quarvel {

/// Each throws std::invalid_argument for a text that does not fit.
void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
/// "\n" in the text is a line break.
void Parse(std::string_view text, std::string& value);
/// Numbers are separated by blanks or commas. One number fills every part; a Vec3 of two numbers keeps its z.
void Parse(std::string_view text, Vec2& value);
void Parse(std::string_view text, Vec3& value);
void Parse(std::string_view text, Vec4& value);
/// "#RRGGBB", "#RRGGBBAA" or a name from the palette, then optionally "*brightness" and "/alpha": "blue*0.8/0.5".
void Parse(std::string_view text, Color& value);
void Parse(std::string_view text, std::vector<float>& values);

template <std::derived_from<Asset> T>
void Parse(std::string_view address, Ref<T>& asset) {
  asset = address.empty() ? nullptr : Assets::Load<T>(address);
}

/// The words of a text, separated by blanks or commas.
std::vector<std::string_view> Words(std::string_view text);

class Attributes {
 public:
  explicit Attributes(const Element& element) : m_element(element) {}

  /// Sets `value` when the attribute is there, and says whether it was.
  template <class T>
  bool operator()(std::string_view name, T& value) {
    return With(name, [&](std::string_view text) { Parse(text, value); });
  }

  template <std::derived_from<Asset> T>
  bool operator()(std::string_view name, Ref<T>& asset) {
    return With(name, [&](std::string_view address) {
      Parse(address, asset);
      Hold(asset);
    });
  }

  /// An enumeration, given the words for its values 0, 1, 2 and so on.
  template <class Enum>
  bool operator()(std::string_view name, Enum& value, std::initializer_list<std::string_view> words) {
    return With(name, [&](std::string_view text) { value = static_cast<Enum>(IndexOf(text, words)); });
  }

  template <class T>
  T Get(std::string_view name, T fallback) {
    (*this)(name, fallback);
    return fallback;
  }

  /// Hands the attribute's text to `read`, when it is there, and puts the file and the line before any error.
  bool With(std::string_view name, const std::function<void(std::string_view)>& read);

  /// Throws for an attribute that has not been read.
  void RejectUnread() const;

  const Element& Source() const { return m_element; }

 private:
  void Hold(const Ref<Asset>& asset) const;
  static int IndexOf(std::string_view text, std::initializer_list<std::string_view> words);

  const Element& m_element;
  std::uint64_t m_read = 0;  ///< A bit for each attribute.
};

}  // namespace Quarvel
