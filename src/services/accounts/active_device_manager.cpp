/*
 * Claims the player's cloud record by writing this device into it, then listens on the same path
 * for another identifier. The constructor starts the claim, and a failed one runs again through
 * _retry until it succeeds or the manager is disposed. A foreign identifier clears _isConnected
 * and opens the popup, whose button claims through the overload with a callback while the first
 * listener stays registered. Callbacks can arrive late, so _isDisposed guards the steps that would
 * start a retry or a listener.
 */
#include "services/accounts/active_device_manager.h"

#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "platform/device/device.h"
#include "platform/json/mapper.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups.h"

namespace Tidewater {

ActiveDeviceData::ActiveDeviceData() : _saved{Device::UniqueIdentifier(), Device::Model(), Device::Name()} {}

// The leading newline, after the one that the popup's message adds, leaves a blank line between
// the translated text and the device's lines.
std::string ActiveDeviceData::ToString() const {
    return "\nDeviceModel: " + DeviceModel() + "\nDeviceName: " + DeviceName();
}

ActiveDeviceManager::ActiveDeviceManager(ISoundManager& sound, IPopupManager& popups,
                                         IFireBaseDataBaseManager& database, FireBaseAuthDataManager& authData,
                                         Fn<bool()> isFeatureActive)
    : _sound(sound),
      _popups(popups),
      _database(database),
      _authData(authData),
      _isFeatureActive(std::move(isFeatureActive)) {
    // Comes last because the callback can run at once: with the feature off, a retry is already
    // scheduled when the constructor returns.
    ConnectThisDevice();
}

ActiveDeviceManager::~ActiveDeviceManager() {
    Dispose();
}

std::string ActiveDeviceManager::ActiveDataPath() const {
    return "UsersData/" + _authData.Data().UserId() + "/ActiveDeviceData";
}

// A feature that is off counts as a failed claim, so it is asked about again after each delay and
// a later switch-on is picked up without another call.
void ActiveDeviceManager::ConnectThisDevice() {
    if (_isConnected.Value() || _isDisposed) return;
    ConnectThisDevice(Bind([this](bool isConnected) {
        // The write may end after Dispose, and going on would leave a retry or a listener that
        // nothing removes.
        if (_isDisposed) return;
        if (!isConnected) {
            _retry = StartFlow(Delayed(Action(Bind([this] { ConnectThisDevice(); })), kRetrySeconds));
            return;
        }
        // After a takeover _isConnected is false but the listener remains, so a new claim through
        // here must not register a second one.
        if (_isConnectionCheckActive) return;
        _isConnectionCheckActive = true;
        DebugLogUtil.Log("ConnectThisDevice");
        // The path holds the user id, which can change before Dispose; removal needs the path as
        // it was at registration.
        _listenedPath = ActiveDataPath();
        _database.AddValueChangeAction(_listenedPath, Bind(&ActiveDeviceManager::CheckConnectedDevice));
    }));
}

void ActiveDeviceManager::ConnectThisDevice(Fn<void(bool)> callback) {
    // Answers without writing, so a new claim needs _isConnected to be cleared first.
    if (_isConnected.Value()) return callback(true);
    if (!_isFeatureActive()) return callback(false);
    _database.SetRawJsonValueAsync(ActiveDataPath(), ToJsonText(ActiveDeviceData().ToSaveFormat()),
                                   Bind([this, callback](bool isWritten) {
                                       _isConnected = isWritten;
                                       callback(isWritten);
                                   }));
}

void ActiveDeviceManager::CheckConnectedDevice() {
    DebugLogUtil.Log("CheckConnectedDevice");
    _database.GetValueAsync(ActiveDataPath(), Bind([this](const Snapshot& snapshot) {
                                // A missing, malformed or non-object record names no other device,
                                // so the connection state stays as it is.
                                if (!snapshot || !snapshot->Exists()) return;
                                const std::string json = snapshot->RawJson();
                                DebugLogUtil.Log(json);
                                ActiveDeviceDataSaveFormat other;
                                try {
                                    const Json value = Json::Parse(json);
                                    if (!value.IsObject()) return;
                                    other = FromJson<ActiveDeviceDataSaveFormat>(value);
                                } catch (const std::exception&) {
                                    return;
                                }
                                // This device's own claim is on the same path and must not count
                                // as a takeover.
                                if (other.Identifier.empty() || other.Identifier == Device::UniqueIdentifier()) return;
                                // Cleared before the popup opens: otherwise its button would get
                                // true at once, and the popup would close without the record being
                                // written.
                                _isConnected = false;
                                ShowActiveDeviceChangedPopup(ActiveDeviceData(other).ToString());
                            }));
}

void ActiveDeviceManager::ShowActiveDeviceChangedPopup(const std::string& message) {
    _popups.Show<ActiveDeviceChangedPopup>(
        {.SoundManager = &_sound,
         .Message = CommonLocalizationManager::GetTranslation("ActiveDeviceChangedPopup_Description") + "\n" + message,
         .OnPressed = Bind([this](Fn<void(bool)> callback) { ConnectThisDevice(callback); })},
        true);
}

void ActiveDeviceManager::Dispose() {
    // Set before the clean-up so that pending callbacks see it. A second call, such as the
    // destructor's after an explicit one, finds nothing left to remove or cancel.
    _isDisposed = true;
    if (_isConnectionCheckActive) {
        _database.RemoveValueChangeAction(_listenedPath, Bind(&ActiveDeviceManager::CheckConnectedDevice));
        _isConnectionCheckActive = false;
    }
    if (_retry) _retry->CancelCommand();
    _retry = nullptr;
}

REGISTER_POPUP(ActiveDeviceChangedPopup, [](PopupSample& game) {
    return ActiveDeviceChangedPopupData{
        .SoundManager = &game.Get<ISoundManager>(),
        .Message = CommonLocalizationManager::GetTranslation("ActiveDeviceChangedPopup_Description") +
                   "\n\nDeviceModel: Pixel 8\nDeviceName: Maya's phone"};
});

// The popup has no close button, so a successful claim is what closes it here; after a failed one
// the loader goes and the button can be pressed again.
void ActiveDeviceChangedPopup::StartUp() {
    SetText("Message", Data().Message);
    BindButton("ConnectButton", Bind([this] {
                   ShowLoader();
                   Data().OnPressed(Bind([this](bool isConnected) {
                       HideLoader();
                       if (isConnected) Close();
                   }));
               }));
}

}  // namespace Tidewater
