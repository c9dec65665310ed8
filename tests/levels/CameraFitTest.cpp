/*
 * Checks the camera's view by projecting points of the world onto the canvas. One test pins the
 * view's distance for given screens and lots. The other two ask CameraPosition for a place for
 * each lot size and kind, build a LotView on it for each screen shape, and sample the floor or its
 * edges for points that fall where they must not.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/CameraFit.h"

namespace Quarvel::Levels {
namespace {

TEST(CameraFit, ViewFollowsTheFlyIn) {
  const Quat rotation = Euler({55.978f, -8.323f, 0.395f});
  const Vec3 center{30, 0, 40};
  const Vec3 position = center - rotation * kForward * 60.0f;
  const std::tuple<int, LotKind, float> cases[] = {{0, LotKind::kMain, 50},
                                                   {1, LotKind::kMain, 58.974f},
                                                   {2, LotKind::kMain, 43.333f},
                                                   {2, LotKind::kChallenge, 33.333f}};
  for (const auto& [shape, kind, distance] : cases) {
    const ScreenShape& screen = kScreenShapes[shape];
    // A camera with a 45 degree field of view sees distance * tan(22.5 degrees) above its target,
    // about 20.7 for 50. That point must therefore land in the middle of the top edge, although
    // the position passed in is 60 away.
    const Vec3 topEdge = center + rotation * kUp * distance * std::tan(glm::radians(22.5f));
    EXPECT_LT(glm::distance(LotView(center, position, screen, kind).Project(topEdge), Vec2{360, 0}), 0.5f) << distance;
  }
}

/// The least width, in canvas units, of a car anywhere on the floor; 0 when one could be out of view or covered.
float NarrowestCar(const Layout& layout, Vec3 position, const ScreenShape& screen, LotKind kind) {
  const LotView view(layout.Center(), position, screen, kind);
  const std::vector<Rect> covered = KeepOut(screen, kind);
  float narrowest = ScreenShape::kWidth;
  // Quarter cells, from 1 to size - 1: a floor 10 wide is sampled from x = 1 to x = 9. Each place
  // is tried on the ground and 1.5 above it.
  for (int column = 4; column <= 4 * (layout.size.x - 1); ++column) {
    for (int row = 4; row <= 4 * (layout.size.y - 1); ++row) {
      const float x = 0.25f * column;
      const float y = 0.25f * row;
      for (const float height : {0.0f, 1.5f}) {
        const Vec2 point = view.Project(layout.World({x, y}, height));
        if (!Rect{{0, 0}, {ScreenShape::kWidth, screen.height}}.Contains(point)) return 0;
        if (std::ranges::any_of(covered, [&](const Rect& rect) { return rect.Contains(point); })) return 0;
        narrowest = std::min(narrowest, glm::distance(point, view.Project(layout.World({x + 1.6f, y}, height))));
      }
    }
  }
  return narrowest;
}

TEST(CameraFit, ShowsTheWholeFloorLargeAndClearOfTheDisplay) {
  for (const Cell size : {Cell{10, 10}, Cell{10, 17}, Cell{18, 14}, Cell{19, 25}, Cell{26, 24}, Cell{24, 29}}) {
    for (const LotKind kind : {LotKind::kMain, LotKind::kChallenge}) {
      const Layout layout{.size = size};
      const Vec3 position = CameraPosition(layout, kind);
      for (const ScreenShape& screen : kScreenShapes) {
        // A place out of view or under the display makes NarrowestCar return 0, so this one bound
        // covers visibility as well as size.
        EXPECT_GE(NarrowestCar(layout, position, screen, kind), screen.tablet ? 23 : 28) << size.x << " x " << size.y;
      }
    }
  }
}

// The items, with their video marks, and the start screen's button reach 180 above the foot of the screen, 480 wide.
// The challenge's display has the same items, and no tablet step back to leave them more room.
TEST(CameraFit, KeepsEachLotsKerbOffTheButtonsAtTheFoot) {
  constexpr float kClearance = 20;
  for (const Cell size :
       {Cell{10, 10}, Cell{12, 16}, Cell{18, 14}, Cell{18, 21}, Cell{19, 25}, Cell{26, 24}, Cell{24, 29}}) {
    for (const LotKind kind : {LotKind::kMain, LotKind::kChallenge}) {
      const Layout layout{.size = size};
      const Vec3 position = CameraPosition(layout, kind);
      for (const ScreenShape& screen : kScreenShapes) {
        const LotView view(layout.Center(), position, screen, kind);
        const Rect buttons = Rect{{120, screen.height - 180}, {600, screen.height}}.Grown(kClearance);
        bool clear = true;
        // Takes 41 points on each of three edges, at most 29 / 40 = 0.725 apart. The edge at y =
        // size.y is not sampled.
        for (int step = 0; step <= 40; ++step) {
          const float along = step / 40.0f;
          for (const Vec2 place : {Vec2{along * size.x, 0}, Vec2{0, along * size.y}, Vec2{size.x, along * size.y}}) {
            clear &= !buttons.Contains(view.Project(layout.World(place)));
          }
        }
        EXPECT_TRUE(clear) << (kind == LotKind::kMain ? "the main lot, " : "a challenge lot, ") << size.x << " x "
                           << size.y << " at a height of " << screen.height;
      }
    }
  }
}

}  // namespace
}  // namespace Quarvel::Levels
