/*
 * Sends pulses to the device if IsValid allows it, and reads and changes the player's vibration
 * setting.
 */
#include "ui/sound/vibration_manager.h"

#include <array>

#include "core/settings/device_settings.h"
#include "platform/device/device.h"

namespace Tidewater {
namespace {

// By VibrateType.
constexpr std::array kPulseMilliseconds{2, 3, 5};

}  // namespace

bool VibrationManager::IsActive() const {
    return _dataManager.Data().VibrationState;
}

void VibrationManager::SetActive(bool isActive) {
    _dataManager.ChangeVibrationState(isActive);
}

void VibrationManager::Vibrate(float seconds) {
    // The device takes whole milliseconds: 0.25 seconds becomes 250, and a fraction is cut off.
    if (IsValid()) Device::Vibrate(static_cast<int>(seconds * 1000));
}

void VibrationManager::Vibrate(VibrateType type) {
    // A type beyond the table throws.
    if (IsValid()) Device::Vibrate(kPulseMilliseconds.at(static_cast<size_t>(type)));
}

}  // namespace Tidewater
