/*
 * Starts the game once for each device level and checks the drawing scale, antialiasing and shadow
 * resolution that follow from it. The level is set in options.prepare, so it is in place before
 * the main scene is up.
 */
#include "engine/render/Sun.h"
#include "host/GraphicsUtils.h"
#include "support/GameTest.h"

namespace Quarvel {
namespace {

class GraphicsTest : public GameTest {};

TEST_F(GraphicsTest, TheWeakestDevicesDrawTheSceneAtSevenTenthsAndTheOthersGetTheFinestShadows) {
  using Level = AndroidDeviceLevel;
  using Shadows = Sun::ShadowResolution;
  const struct {
    Level level;
    float scale;
    Shadows shadows;
    bool aa;
  } kCases[] = {{Level::UNKNOW, 1, Shadows::High, true},
                {Level::LOWEST, 0.7f, Shadows::Low, false},
                {Level::LOW, 1, Shadows::High, true},
                {Level::HIGH, 1, Shadows::High, true}};
  for (const auto& [level, scale, shadows, aa] : kCases) {
    options.prepare = [level](Runtime&) { GraphicsUtils::DeviceLevel() = level; };
    StartInMainScene();
    EXPECT_EQ(Runtime::Instance().resolutionScale, scale) << static_cast<int>(level);
    // The scale of 0.7 must not change the size of the finished picture.
    EXPECT_EQ(Drive().Picture().size, glm::ivec2(720, 1280));
    EXPECT_EQ(GraphicsUtils::ShouldAA(), aa);

    // Set to Low first, so a High afterwards can only come from DoOptimize.
    Sun::First()->shadowResolution = Shadows::Low;
    GraphicsUtils::DoOptimize();
    EXPECT_EQ(Sun::First()->shadowResolution, shadows) << static_cast<int>(level);
  }
  EXPECT_FALSE(GraphicsUtils::ShouldCloseShadow());
  // Still the level of the last case, so neither the start nor DoOptimize has replaced it.
  EXPECT_EQ(GraphicsUtils::DeviceLevel(), Level::HIGH);
}

}  // namespace
}  // namespace Quarvel
