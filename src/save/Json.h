// Reading records from JSON. Slow to compile: include it from source files only.
//
//   void from_json(const Json& json, CarItem& car) { Members(json)("row", car.row)("column", car.column); }
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"

namespace Quarvel {

using Json = nlohmann::json;

/// Reads the members of one object. A member that is missing or null leaves its field alone.
class Members {
 public:
  explicit Members(const Json& object) : m_object(object.get_ref<const Json::object_t&>()) {}

  template <class T>
  const Members& operator()(const char* name, T& field) const {
    const auto member = m_object.find(name);
    if (member != m_object.end() && !member->second.is_null()) member->second.get_to(field);
    return *this;
  }

 private:
  const Json::object_t& m_object;
};

/// Hands a text resource to `read` and returns its result. Whatever goes wrong throws an AssetError naming the file.
template <class Reader>
auto ReadJson(std::string_view path, Reader read) {
  try {
    const std::optional<std::string> text = Assets::LoadText(path);
    if (!text) throw std::runtime_error("there is no such file");
    return read(Json::parse(*text));
  } catch (const std::exception& error) {
    throw AssetError(std::string(path) + ": " + error.what());
  }
}

template <class Record>
Record ReadJson(std::string_view path) {
  return ReadJson(path, [](const Json& json) { return json.get<Record>(); });
}

}  // namespace Quarvel

/// Points are objects with the members x, y, z and w.
template <glm::length_t kLength>
struct nlohmann::adl_serializer<glm::vec<kLength, float>> {
  static void from_json(const Quarvel::Json& json, glm::vec<kLength, float>& point) {
    constexpr const char* kNames[] = {"x", "y", "z", "w"};
    point = glm::vec<kLength, float>{0};
    const Quarvel::Members members(json);
    for (glm::length_t i = 0; i < kLength; ++i) members(kNames[i], point[i]);
  }
};
