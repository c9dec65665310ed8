#include "levels/CameraFit.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Quarvel::Levels {
namespace {

// The display, in canvas units.
constexpr float kTopBarHeight = 170;
constexpr float kColumnWidth = 96;
constexpr Vec2 kItemBarSize{480, 170};
constexpr float kMargin = 10;
/// How far a lot's outer edge, its kerb, keeps off the item bar: the items' video marks and the start screen's button
/// reach 10 above it, and the kerb stays 20 short of them. The floor lies a cell further in. The challenge's display
/// has the same items at the foot.
constexpr float kKerbMargin = 30;

// The game's camera.
constexpr Quat kFixedRotation{0.88059f, 0.46784f, -0.06569f, 0.03709f};
constexpr float kTanHalfFov = 0.41421356f;
constexpr float kTabletStepBack = 10;

constexpr float kCarHeight = 1.6f;
constexpr Vec3 kCoinFromTopLeft{0.4f, 1.75f, 6};  // The middle of its bobbing.
constexpr float kCoinRadius = 1;

constexpr float kNearest = 46;  // Any nearer, and the smallest lots lose their ring road.
constexpr float kFarthest = 220;
constexpr float kDistanceStep = 0.25f;
constexpr float kSlantStep = 0.005f;  // Of the tangent between the line of sight and the way to the lot's centre.
constexpr Cell kSlantSteps{8, 30};

/// How much nearer than its table position the fly-in leaves the camera.
float Approach(const ScreenShape& screen, LotKind kind) {
  const float aspect = ScreenShape::kWidth / screen.height;
  const float approach = (aspect - 0.45f) / (0.5625f - 0.45f) * 10;
  return screen.tablet && kind == LotKind::kMain ? approach - kTabletStepBack : approach;
}

/// Points round all that can be tapped. Cars may come to stand anywhere on the floor.
std::vector<Vec3> Targets(const Layout& layout, LotKind kind) {
  std::vector<Vec3> points;
  for (const Axis axis : {kHorizontal, kVertical}) {
    for (int along = 1; along < layout.size[axis]; ++along) {
      for (const int across : {1, layout.size[Across(axis)] - 1}) {
        for (const float height : {0.0f, kCarHeight})
          points.push_back(layout.World(OnAxis(axis, along, across), height));
      }
    }
  }
  if (kind == LotKind::kMain) {
    const Vec3 coin = layout.World({0, layout.size.y}) + kCoinFromTopLeft;
    for (const Vec3 side : {-kRight, kRight, kUp}) points.push_back(coin + side * kCoinRadius);
  }
  return points;
}

/// The lot's outer edge at the sides and the foot, from its far left corner round to its far right one.
std::vector<Vec3> Kerb(const Layout& layout) {
  const Vec2 size{layout.size};
  return {layout.World({0, size.y}), layout.World({0, 0}), layout.World({size.x, 0}), layout.World(size)};
}

/// Whether any of the line from `from` to `to` lies in the rectangle. A straight edge of the lot stays straight on the
/// screen, and may cut across a corner of the rectangle between any two points along it.
bool Crosses(Vec2 from, Vec2 to, const Rect& rect) {
  const Vec2 way = to - from;
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    for (const auto& [towards, room] :
         {std::pair{-way[axis], from[axis] - rect.min[axis]}, std::pair{way[axis], rect.max[axis] - from[axis]}}) {
      if (towards == 0) {
        if (room < 0) return false;
        continue;
      }
      const float at = room / towards;
      if (towards < 0) {
        enter = std::max(enter, at);
      } else {
        leave = std::min(leave, at);
      }
      if (enter > leave) return false;
    }
  }
  return true;
}

Rect ItemBar(const ScreenShape& screen) {
  constexpr float kWidth = ScreenShape::kWidth;
  return {{(kWidth - kItemBarSize.x) / 2, screen.height - kItemBarSize.y},
          {(kWidth + kItemBarSize.x) / 2, screen.height}};
}

class Framing {
 public:
  Framing(const Layout& layout, LotKind kind)
      : m_center(layout.Center()), m_kind(kind), m_targets(Targets(layout, kind)), m_kerb(Kerb(layout)) {}

  bool Fits(Vec3 position) const {
    return std::ranges::all_of(kScreenShapes, [&](const ScreenShape& screen) { return FitsOn(screen, position); });
  }

 private:
  bool FitsOn(const ScreenShape& screen, Vec3 position) const {
    const LotView view(m_center, position, screen, m_kind);
    const Rect visible = Rect{{0, 0}, {ScreenShape::kWidth, screen.height}}.Grown(-2 * kMargin);
    const std::vector<Rect> covered = KeepOut(screen, m_kind);
    const Rect bar = ItemBar(screen).Grown(kKerbMargin);
    for (std::size_t corner = 1; corner < m_kerb.size(); ++corner) {
      if (Crosses(view.Project(m_kerb[corner - 1]), view.Project(m_kerb[corner]), bar)) return false;
    }
    return std::ranges::all_of(m_targets, [&](Vec3 target) {
      const Vec2 point = view.Project(target);
      return visible.Contains(point) &&
             std::ranges::none_of(covered, [&](const Rect& rect) { return rect.Grown(kMargin).Contains(point); });
    });
  }

  Vec3 m_center;
  LotKind m_kind;
  std::vector<Vec3> m_targets;
  std::vector<Vec3> m_kerb;
};

/// Directions from the lot to the camera, those that keep the lot nearest the middle of the screen first.
std::vector<Vec3> Directions() {
  std::vector<Cell> slants;
  for (int x = -kSlantSteps.x; x <= kSlantSteps.x; ++x) {
    for (int y = -kSlantSteps.y; y <= kSlantSteps.y; ++y) slants.emplace_back(x, y);
  }
  std::ranges::stable_sort(slants, {}, [](Cell slant) { return slant.x * slant.x + slant.y * slant.y; });
  std::vector<Vec3> directions;
  directions.reserve(slants.size());
  for (const Cell slant : slants)
    directions.push_back(glm::normalize(kFixedRotation * Vec3{Vec2{slant} * kSlantStep, -1}));
  return directions;
}

}  // namespace

std::vector<Rect> KeepOut(const ScreenShape& screen, LotKind kind) {
  constexpr float kWidth = ScreenShape::kWidth;
  std::vector<Rect> rects{{{0, 0}, {kWidth, kTopBarHeight}},
                          ItemBar(screen),
                          {{0, 0}, {kColumnWidth, screen.columnsEnd}},
                          {{kWidth - kColumnWidth, 0}, {kWidth, screen.columnsEnd}}};
  if (kind == LotKind::kChallenge) rects.resize(2);  // Its display has no hub.
  return rects;
}

LotView::LotView(Vec3 lotCenter, Vec3 tablePosition, const ScreenShape& screen, LotKind kind)
    : m_eye(tablePosition - Normalized(tablePosition - lotCenter) * Approach(screen, kind)),
      m_middle(ScreenShape::kWidth / 2, screen.height / 2),
      m_focalLength(m_middle.y / kTanHalfFov),
      m_toCamera(glm::mat3_cast(glm::conjugate(kFixedRotation))) {}

Vec2 LotView::Project(Vec3 point) const {
  const Vec3 seen = m_toCamera * (point - m_eye);
  return m_middle + Vec2{seen.x, -seen.y} * (m_focalLength / seen.z);
}

Vec3 CameraPosition(const Layout& layout, LotKind kind) {
  const Framing framing(layout, kind);
  const std::vector<Vec3> directions = Directions();
  float distance = kFarthest;
  Vec3 best = layout.Center() + directions.front() * distance;
  for (const Vec3 direction : directions) {
    for (const float step : {32 * kDistanceStep, kDistanceStep}) {
      while (distance - step >= kNearest && framing.Fits(layout.Center() + direction * (distance - step))) {
        distance -= step;
        best = layout.Center() + direction * distance;
      }
    }
  }
  return best;
}

Json CameraTableRecord(const std::map<int, Vec3>& positions) {
  Json table{{"_keys", Json::array()}, {"_values", Json::array()}};
  for (const auto& [number, position] : positions) {
    table["_keys"].push_back(number);
    table["_values"].push_back(PointRecord(position));
  }
  return table;
}

}  // namespace Quarvel::Levels
