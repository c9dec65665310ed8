// Picture quality by the class of the device.
#pragma once

namespace Quarvel {

enum class AndroidDeviceLevel { UNKNOW, LOWEST, LOW, MIDDLE, HIGH };

namespace GraphicsUtils {

/// No host reports it, so it starts unknown.
AndroidDeviceLevel& DeviceLevel();
/// Gives the scene's sun its finest shadows, except on the weakest devices.
void DoOptimize();
/// Takes the device for a strong one.
bool ShouldCloseShadow();
bool ShouldAA();

}  // namespace GraphicsUtils
}  // namespace Quarvel
