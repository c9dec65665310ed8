// An XML element after its templates, parameters and loops have been expanded (see docs/templates.md).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quarvel {

/// A fault in hand-written data. The message begins with the file and the line.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Element {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
  /// What a reader has made of this element, such as a mesh, for every later instance to share.
  mutable std::shared_ptr<const void> made;
  /// The assets that the attributes name, so that they stay loaded for as long as this element does.
  mutable std::vector<std::shared_ptr<const void>> held;

  /// The attribute's text, or null.
  const std::string* Find(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace Quarvel
