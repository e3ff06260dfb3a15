// One device at a time plays a signed-in player's save. Each device that starts with the cloud save on writes itself
// into UsersData/<user id>/ActiveDeviceData and watches it; when another device takes it over, a modal popup names
// that device, and its button takes the record back. A failed claim is tried again every 3 s.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "services/accounts/fire_base_auth_data.h"
#include "services/cloud/fire_base_data_base_manager.h"
#include "ui/popups/popup.h"
#include "ui/sound/sound.h"

namespace Tidewater {

class IPopupManager;

class IActiveDeviceData {
public:
    virtual ~IActiveDeviceData() = default;
    virtual const std::string& Identifier() const = 0;
    virtual const std::string& DeviceModel() const = 0;
    virtual const std::string& DeviceName() const = 0;
};

struct ActiveDeviceDataSaveFormat {
    std::string Identifier;
    std::string DeviceModel;
    std::string DeviceName;
};
BOOST_DESCRIBE_STRUCT(ActiveDeviceDataSaveFormat, (), (Identifier, DeviceModel, DeviceName))

class ActiveDeviceData final : public IActiveDeviceData {
public:
    // This device.
    ActiveDeviceData();
    explicit ActiveDeviceData(ActiveDeviceDataSaveFormat saved) : _saved(std::move(saved)) {}
    const ActiveDeviceDataSaveFormat& ToSaveFormat() const { return _saved; }

    const std::string& Identifier() const override { return _saved.Identifier; }
    const std::string& DeviceModel() const override { return _saved.DeviceModel; }
    const std::string& DeviceName() const override { return _saved.DeviceName; }
    std::string ToString() const;

private:
    ActiveDeviceDataSaveFormat _saved;
};

class ActiveDeviceManager final : public Object {
public:
    static constexpr float kRetrySeconds = 3;

    ActiveDeviceManager(ISoundManager& sound, IPopupManager& popups, IFireBaseDataBaseManager& database,
                        FireBaseAuthDataManager& authData, Fn<bool()> isFeatureActive);
    ~ActiveDeviceManager() override;

    std::string ActiveDataPath() const;
    const IUpdatingValue<bool>& IsConnected() const { return _isConnected; }
    void ConnectThisDevice();
    void ConnectThisDevice(Fn<void(bool)> callback);
    void CheckConnectedDevice();
    void ShowActiveDeviceChangedPopup(const std::string& message);
    void Dispose();

private:
    ISoundManager& _sound;
    IPopupManager& _popups;
    IFireBaseDataBaseManager& _database;
    FireBaseAuthDataManager& _authData;
    Fn<bool()> _isFeatureActive;
    UpdatingValue<bool> _isConnected{false};
    bool _isConnectionCheckActive = false;
    // A disposed manager neither writes nor listens.
    bool _isDisposed = false;
    // The path the listener was registered on.
    std::string _listenedPath;
    CommandPtr _retry;
    ConsoleOutDebugLogUtil DebugLogUtil{"ActiveDeviceManager"};
};

struct ActiveDeviceChangedPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    std::string Message;
    Fn<void(Fn<void(bool)>)> OnPressed;
};

// Nodes: Message, ConnectButton.
class ActiveDeviceChangedPopup final : public PopupWith<ActiveDeviceChangedPopupData> {
    void StartUp() override;
    bool IsCloseButtonActive() const override { return false; }
};

}  // namespace Tidewater
