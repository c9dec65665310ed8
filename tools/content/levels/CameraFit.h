// Finds a lot's entry in a camera table: as near as can be, with the whole floor in view and clear of the display at
// every screen shape.
#pragma once

#include <array>
#include <map>

#include "levels/LevelRecord.h"

namespace Quarvel::Levels {

/// The main lot's camera steps back on a tablet and has a street coin to show; the challenge lot's does neither.
enum class LotKind { kMain, kChallenge };

/// In canvas units, from the top-left corner.
struct ScreenShape {
  static constexpr float kWidth = 720;

  float height;
  float columnsEnd;  ///< How far down the hub's two columns of buttons reach.
  bool tablet;
};

/// 720 x 1280, 1080 x 2340 and 1536 x 2048.
inline constexpr std::array<ScreenShape, 3> kScreenShapes{{{1280, 530, false}, {1560, 560, false}, {960, 505, true}}};

/// What the display covers.
std::vector<Rect> KeepOut(const ScreenShape& screen, LotKind kind);

/// What the player sees once the camera has flown in.
class LotView {
 public:
  LotView(Vec3 lotCenter, Vec3 tablePosition, const ScreenShape& screen, LotKind kind);

  /// In canvas units, from the top-left corner.
  Vec2 Project(Vec3 point) const;

 private:
  Vec3 m_eye;
  Vec2 m_middle;
  float m_focalLength;
  glm::mat3 m_toCamera;
};

Vec3 CameraPosition(const Layout& layout, LotKind kind);

/// {"_keys": [...], "_values": [...]}, from positions by level or challenge number.
Json CameraTableRecord(const std::map<int, Vec3>& positions);

}  // namespace Quarvel::Levels
