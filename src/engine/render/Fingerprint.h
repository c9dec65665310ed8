// A hash of expanded XML, for telling whether two elements say the same.
#pragma once

#include <cstdint>

#include "engine/assets/Element.h"

namespace Quarvel {

// Folds an element's tag, attributes in their stored order and children, depth first, into 64
// bits. Each text ends with 256, which no byte can equal, so "ab", "c" and "a", "bc" feed in
// different units.
class Fingerprint {
 public:
  void Add(std::string_view text) {
    for (const char c : text) Mix(static_cast<unsigned char>(c));
    Mix(kEndOfText);
  }

  void Add(const Element& element) {
    Add(element.tag);
    for (const auto& [name, value] : element.attributes) {
      Add(name);
      Add(value);
    }
    Add(element.children);
  }

  void Add(const std::vector<Element>& elements) {
    // The count goes in first, from 257 for an empty list, so nesting shows and it never equals
    // the end of a text.
    Mix(kEndOfText + elements.size() + 1);
    for (const Element& element : elements) Add(element);
  }

  std::uint64_t Value() const { return m_value; }

 private:
  static constexpr std::uint64_t kEndOfText = 256;

  // FNV-1a.
  void Mix(std::uint64_t unit) { m_value = (m_value ^ unit) * 0x100000001B3ULL; }

  std::uint64_t m_value = 0xCBF29CE484222325ULL;
};

}  // namespace Quarvel
