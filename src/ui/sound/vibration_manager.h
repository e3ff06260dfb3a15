// Vibrates the device, if the player has that switched on.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class DeviceSettingsDataManager;

NAMED_ENUM(VibrateType, Light, Medium, Heavy)

class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool isActive) = 0;
    // Goes through the virtual IsActive, so an implementation changes both answers by overriding
    // that one.
    bool IsValid() const { return IsActive(); }
    virtual void Vibrate(float seconds) = 0;
    virtual void Vibrate(VibrateType type) = 0;
};

class VibrationManager final : public Object, public IVibrationManager {
public:
    explicit VibrationManager(DeviceSettingsDataManager& dataManager) : _dataManager(dataManager) {}

    bool IsActive() const override;
    void SetActive(bool isActive) override;
    void Vibrate(float seconds) override;
    void Vibrate(VibrateType type) override;

private:
    // A reference, not an owner: the settings manager must outlive this object. It also leaves the
    // class without assignment, so one vibration manager stays with the settings it was built on.
    DeviceSettingsDataManager& _dataManager;
};

}  // namespace Tidewater
