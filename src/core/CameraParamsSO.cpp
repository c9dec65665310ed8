/*
 * Keeps camera positions by level number and converts them from and to JSON, where keys and
 * positions are two parallel arrays. `Get` turns a main level into its file's number before the
 * lookup, while a challenge level is looked up as it is.
 */
#include "core/CameraParamsSO.h"

#include "host/DontDestroy.h"
#include "save/Json.h"

namespace Quarvel {

CameraParamsSO CameraParamsSO::Load(std::string_view path) {
  const auto read = [](const Json& json) {
    std::vector<int> keys;
    std::vector<Vec3> values;
    Members{json}("_keys", keys)("_values", values);
    CameraParamsSO table;
    // Pairs by index up to the shorter array: with three keys and two values the third key is
    // dropped. A repeated key keeps its last position.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) table.Set(keys[i], values[i]);
    return table;
  };
  CameraParamsSO table;
  Guarded([&] { table = ReadJson(path, read); });
  // Set after the read, because assigning the table that was read also replaces the path.
  table.m_path = path;
  return table;
}

std::string CameraParamsSO::ToJson() const {
  Json json{{"_keys", Json::array()}, {"_values", Json::array()}};
  for (const auto& [level, pos] : _myDictionary) {
    json["_keys"].push_back(level);
    json["_values"].push_back({{"x", pos.x}, {"y", pos.y}, {"z", pos.z}});
  }
  return json.dump();
}

Vec3 CameraParamsSO::Get(int level, int type) const {
  if (type != kMain && type != kChallenge) {
    Log::Error("===> 还未实现的相机类型 type:{}", type);
    throw std::invalid_argument("===>还未实现的相机类型!");
  }
  const int key = type == kMain ? DontDestroy::CalculateLoadedLevel(level) : level;
  const auto found = _myDictionary.find(key);
  if (found != _myDictionary.end()) return found->second;
  throw AssetError(fmt::format("{}: [type == {}]===>当前关卡还未手机相机参数! 缺少 {}", m_path, type, key));
}

}  // namespace Quarvel
