#include "host/GraphicsUtils.h"

#include "engine/base/PerRun.h"
#include "engine/render/Sun.h"

namespace Quarvel::GraphicsUtils {

AndroidDeviceLevel& DeviceLevel() { return PerRun<AndroidDeviceLevel>(); }

void DoOptimize() {
  if (DeviceLevel() == AndroidDeviceLevel::LOWEST) return;
  if (Sun* sun = Sun::First()) sun->shadowResolution = Sun::ShadowResolution::High;
}

bool ShouldCloseShadow() {
  DeviceLevel() = AndroidDeviceLevel::HIGH;
  return false;
}

bool ShouldAA() { return DeviceLevel() != AndroidDeviceLevel::LOWEST; }

}  // namespace Quarvel::GraphicsUtils
