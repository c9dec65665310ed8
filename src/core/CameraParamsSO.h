// A camera table: where the camera stands for each level.
#pragma once

#include <map>
#include <string>

#include "engine/base/Math.h"

namespace Quarvel {

class CameraParamsSO {
 public:
  /// The `type` of `Get`. A main level is first mapped to its file's number.
  static constexpr int kMain = 0;
  static constexpr int kChallenge = 1;

  /// Reads {"_keys": [...], "_values": [{x, y, z}, ...]}. A bad table is logged by name and reads as empty.
  static CameraParamsSO Load(std::string_view path);
  std::string ToJson() const;

  /// Throws an AssetError that names the table for a level that it lacks, and logs and throws for an unknown type.
  Vec3 Get(int level, int type) const;
  void Set(int level, Vec3 pos) { _myDictionary[level] = pos; }

 private:
  /// Where the table was read from, to name it.
  std::string m_path;
  std::map<int, Vec3> _myDictionary;
};

}  // namespace Quarvel
