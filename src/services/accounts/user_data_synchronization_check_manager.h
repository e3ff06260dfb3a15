// The check after a sign-in: when the cloud holds progress, the local and the cloud progress are shown side by side,
// and the player keeps the local one (which is then uploaded) or takes the cloud's (the game starts again on it).
// Without cloud progress the local one is uploaded at once. It also owns the single-active-device manager.
#pragma once

#include <memory>

#include "core/saves/data_manager.h"
#include "services/accounts/active_device_manager.h"
#include "services/accounts/fire_base_auth_manager.h"
#include "services/accounts/user_data_synchronization_manager.h"

namespace Tidewater {

class CurrenciesManager;
class DayProgressDataManager;
class ProgressDataManager;
class RetentionDataManager;
class ServerDataContainer;

NAMED_ENUM(SyncProgressItemType, Local = 0, Cloud = 1)

namespace SyncProgressItemTypeUtil {
inline constexpr std::array All{SyncProgressItemType::Local, SyncProgressItemType::Cloud};
}  // namespace SyncProgressItemTypeUtil

// The common user-data store as one preferences key holds it, to read only: whatever the records built on it write
// goes nowhere.
class ReadOnlyDataManager final : public Object, public IDataManager {
public:
    explicit ReadOnlyDataManager(const std::string& prefsName);

    std::string GetDataValue(const std::string& key) const override { return _data.GetValue(key); }
    void SetDataValue(const std::string&, std::string, bool) override {}
    bool Contains(const std::string& key) const override { return !GetDataValue(key).empty(); }

private:
    UserData _data;
};

// A copy of the progress, for the preview. Its records stay alive with it.
struct SyncProgressItemData {
    virtual ~SyncProgressItemData();

    std::shared_ptr<ReadOnlyDataManager> Store;
    std::shared_ptr<CurrenciesManager> CurrenciesData;
    std::shared_ptr<RetentionDataManager> RetentionData;
    std::shared_ptr<ProgressDataManager> UserProgressData;
    Tidewater::SyncProgressItemType SyncProgressItemType = SyncProgressItemType::Local;
};

struct CustomSyncProgressItemData final : SyncProgressItemData {
    std::shared_ptr<DayProgressDataManager> DayProgressData;
};

using SyncProgressItemDataPtr = std::shared_ptr<const SyncProgressItemData>;

struct SyncProgressPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    std::vector<SyncProgressItemDataPtr> SyncProgressItemsData;
    Fn<void(SyncProgressItemType)> OnPressed;
    Fn<void(Fn<void(bool)>)> ShowSyncProgressChoicePopup;
};

class IUserDataSynchronizationCheckManager {
public:
    virtual ~IUserDataSynchronizationCheckManager() = default;
    // Opens the sign-in popup; `callBack` runs once the check after a sign-in is over.
    virtual void ShowSignInPopup(Callback callBack) = 0;
};

class UserDataSynchronizationCheckManager : public Object, public IUserDataSynchronizationCheckManager {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        UserDataSynchronizationManager& sync;
        IFireBaseDataBaseManager& database;
        IFireBaseAuthManager& auth;
        Callback resetGame;
    };

    explicit UserDataSynchronizationCheckManager(Services services);
    ~UserDataSynchronizationCheckManager() override;

    void ShowSignInPopup(Callback callBack) override;
    virtual SyncProgressItemDataPtr GetSyncProgressItemData(const std::shared_ptr<ReadOnlyDataManager>& store,
                                                            SyncProgressItemType type);
    CommandPtr ShowSyncProgressPopup(Callback callBack);
    void ShowSyncProgressChoicePopup(Fn<void(bool)> callback);
    ActiveDeviceManager& ActiveDevice() { return *_activeDevice; }
    void Dispose();

protected:
    // Fills the records that every item shows.
    void FillItemData(SyncProgressItemData& data, const std::shared_ptr<ReadOnlyDataManager>& store,
                      SyncProgressItemType type) const;
    virtual const ServerDataContainer* ServerData() const { return nullptr; }

private:
    CommandPtr GetCheckServerDataCommand(Callback close, Callback callBack);
    // The reads of the check failed: nobody is signed in after all, and nothing was uploaded.
    void ForgetSignIn();

    Services _services;
    std::unique_ptr<ActiveDeviceManager> _activeDevice;
    ConsoleOutDebugLogUtil DebugLogUtil{"UserDataSynchronizationCheckManager"};
};

// The game's: its items also show the story's days.
class CustomUserDataSynchronizationCheckManager final : public UserDataSynchronizationCheckManager {
public:
    CustomUserDataSynchronizationCheckManager(Services services, const ServerDataContainer& serverData)
        : UserDataSynchronizationCheckManager(std::move(services)), _serverData(serverData) {}

    SyncProgressItemDataPtr GetSyncProgressItemData(const std::shared_ptr<ReadOnlyDataManager>& store,
                                                    SyncProgressItemType type) override;

private:
    const ServerDataContainer* ServerData() const override { return &_serverData; }

    const ServerDataContainer& _serverData;
};

// One side of the choice. Nodes: SoftCurrencyText, HardCurrencyText, ProgressLevelText, ProgressImage,
// LastSyncDateText, Button. Its type is a property of the template: {"SyncProgressItem": {"type": "Cloud"}}.
class SyncProgressItem : public Component {
public:
    Tidewater::SyncProgressItemType SyncProgressItemType() const { return _type; }
    virtual void Init(ISoundManager& sound, const SyncProgressItemData& data,
                      Fn<void(Tidewater::SyncProgressItemType)> onPressed);

protected:
    void Load(const Json& properties) override;

private:
    Tidewater::SyncProgressItemType _type = SyncProgressItemType::Local;
};

// Nodes besides: DayText, DayProgressImage, DayProgressPercentText.
class CustomSyncProgressItem final : public SyncProgressItem {
public:
    void Init(ISoundManager& sound, const SyncProgressItemData& data,
              Fn<void(Tidewater::SyncProgressItemType)> onPressed) override;

    float MaxProgress = 0;
};

class SyncProgressPopup final : public PopupWith<SyncProgressPopupData> {
public:
    SyncProgressItemType Selected() const { return _selected; }

private:
    void StartUp() override;
    void Shutdown() override;
    void OnPressed(SyncProgressItemType type);

    SyncProgressItemType _selected = SyncProgressItemType::Local;
};

}  // namespace Tidewater
