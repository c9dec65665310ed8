// Picture quality by the class of the device.
#pragma once

namespace Quarvel {

enum class AndroidDeviceLevel { UNKNOW, LOWEST, LOW, MIDDLE, HIGH };

namespace GraphicsUtils {

/// No host reports it, so it starts unknown.
AndroidDeviceLevel& DeviceLevel();
/// Draws the 3D scene at 0.7 of the screen's resolution on the weakest devices; elsewhere gives the scene's sun its
/// finest shadows.
void DoOptimize();
/// Takes the device for a strong one.
bool ShouldCloseShadow();
bool ShouldAA();

}  // namespace GraphicsUtils
}  // namespace Quarvel
