/*
 * Looks up and replaces attributes by a linear search, which keeps them in written order, and
 * words errors with the element's place.
 */
#include "engine/assets/Element.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarvel {

const std::string* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

// Replaces the value of a name already present, so Set keeps names unique. Adding one can move the
// others, so a pointer from Find must not be used afterwards.
void Element::Set(std::string_view name, std::string value) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back({std::string(name), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

void Element::Fail(std::string_view problem) const {
  throw AssetError(fmt::format("{}:{}: <{}>: {}", file ? *file : "?", line, tag, problem));
}

}  // namespace Quarvel
