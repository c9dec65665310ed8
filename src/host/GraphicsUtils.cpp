#include "host/GraphicsUtils.h"

#include "engine/Runtime.h"
#include "engine/base/PerRun.h"
#include "engine/render/Sun.h"

namespace Quarvel::GraphicsUtils {
namespace {

/// Of the screen's pixels in each direction, for the 3D scene of the weakest devices.
constexpr float kLowestResolutionScale = 0.7f;

}  // namespace

AndroidDeviceLevel& DeviceLevel() { return PerRun<AndroidDeviceLevel>(); }

void DoOptimize() {
  if (DeviceLevel() == AndroidDeviceLevel::LOWEST) {
    Runtime::Instance().resolutionScale = kLowestResolutionScale;
  } else if (Sun* sun = Sun::First()) {
    sun->shadowResolution = Sun::ShadowResolution::High;
  }
}

bool ShouldCloseShadow() {
  DeviceLevel() = AndroidDeviceLevel::HIGH;
  return false;
}

bool ShouldAA() { return DeviceLevel() != AndroidDeviceLevel::LOWEST; }

}  // namespace Quarvel::GraphicsUtils
