/*
 * Runs the check that follows a sign-in, from the cloud read to the upload or the restart. The
 * sign-in popup receives a command that marks synchronization as in progress, loads the cloud save
 * and then takes one of three paths: undo the sign-in, let the player choose a side, or upload the
 * local save. For the choice, each side is built from a read-only copy of a preferences key, and
 * the popup's items draw from those copies. The steps share a result and a selection through
 * shared pointers, because they run after the function that made them has returned. The paths that
 * keep the local save clear the progress mark before saving; the cloud path leaves it set through
 * the restart.
 */
#include "services/accounts/user_data_synchronization_check_manager.h"

#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "core/saves/common_preferences.h"
#include "core/view/layout_box.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/levels/user_progress_server_data.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "services/accounts/sign_in_popup.h"
#include "services/retention/retention_data_manager.h"
#include "tasks/days/day_progress_data.h"
#include "ui/popups/choice_popup.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr const char* kDefaultGame = "DefaultGame";

// Problems found while recovering the save are collected and dropped here: the preview works with
// whatever Recover returns.
UserData ReadStore(const std::string& prefsName) {
    std::vector<std::string> problems;
    return UserData::Recover(CommonPreferences::GetString(prefsName), problems);
}

}  // namespace

// The save is read once, at construction. Later changes to the preferences key don't show up in
// this store.
ReadOnlyDataManager::ReadOnlyDataManager(const std::string& prefsName) : _data(ReadStore(prefsName)) {}

// The virtual destructor also makes the struct polymorphic, which the dynamic_casts to
// CustomSyncProgressItemData depend on.
SyncProgressItemData::~SyncProgressItemData() = default;

UserDataSynchronizationCheckManager::UserDataSynchronizationCheckManager(Services services)
    : _services(std::move(services)) {
    // Built in the body from _services, since the parameter has already been moved from. The
    // feature state is passed as a function, so it is asked at the time of use and not fixed here.
    _activeDevice = std::make_unique<ActiveDeviceManager>(_services.sound, _services.popups, _services.database,
                                                          _services.auth.DataManager(),
                                                          Bind([this] { return _services.sync.IsFeatureActive(); }));
}

UserDataSynchronizationCheckManager::~UserDataSynchronizationCheckManager() {
    Dispose();
}

void UserDataSynchronizationCheckManager::Dispose() {
    // The pointer is not reset, so ActiveDevice() stays valid after Dispose. An early call and the
    // destructor both get here, so the device manager's Dispose has to bear being called twice.
    if (_activeDevice) _activeDevice->Dispose();
}

void UserDataSynchronizationCheckManager::ShowSignInPopup(Callback callBack) {
    _services.popups.Show<SignInPopup>({.SoundManager = &_services.sound,
                                        .FireBaseAuthManager = &_services.auth,
                                        .CheckServerData = Bind([this, callBack](Callback close) {
                                            // The command is made only when the popup asks for it,
                                            // because it needs the popup's own close function.
                                            return GetCheckServerDataCommand(close, callBack);
                                        })},
                                       true);
}

CommandPtr UserDataSynchronizationCheckManager::GetCheckServerDataCommand(Callback close, Callback callBack) {
    return Lazy(Bind([this, close, callBack] {
        // Shared between the load, which fills it, and the next step, which reads it. That step is
        // lazy so that it looks at the result after the load and not while the sequence is being
        // put together.
        const auto result = std::make_shared<UserDataLoadResult>();
        return Consecutive({
            Action(Bind([this] { _services.sync.SetSyncProcessState(true); })),
            _services.sync.LoadUserData(Bind([result](const UserDataLoadResult& loaded) { *result = loaded; }), true),
            Lazy(Bind([this, result, close, callBack] {
                // A failed read says nothing of what the cloud holds: upload nothing over it.
                if (result->hasFailedRead) {
                    // Tested before hasAnyValid, so a failed read wins even if some valid data
                    // also arrived. This path closes the popup but doesn't run callBack.
                    return Action(Bind([this, close] {
                        DebugLogUtil.LogWarning("The cloud save could not be read; the sign-in is undone");
                        // The sign-in is forgotten before the progress mark is cleared, so no
                        // stored user id is left once synchronization may go on.
                        ForgetSignIn();
                        _services.sync.SetSyncProcessState(false);
                        close();
                    }));
                }
                if (result->hasAnyValid) {
                    // The progress mark stays set while the player decides; the popup's command
                    // settles it. The functions passed here run only if the local save is kept.
                    return ShowSyncProgressPopup(Bind([close, callBack] {
                        close();
                        callBack();
                    }));
                }
                return Action(Bind([this, close, callBack] {
                    // The mark is cleared before SaveData, as in the local branch of
                    // ShowSyncProgressPopup. Keep that order, so that the save is not requested
                    // while the check still counts as running.
                    _services.sync.SetSyncProcessState(false);
                    _services.sync.SaveData();
                    close();
                    callBack();
                }));
            })),
        });
    }));
}

// Resets the user id and the records of all three providers without asking which one was used. A
// provider stores its record before the back end's step, so one left behind would still read as
// signed in; HasAppleUserId, for example, looks at nothing else. The auth manager's own notion of
// the user is dropped last.
void UserDataSynchronizationCheckManager::ForgetSignIn() {
    FireBaseAuthDataManager& data = _services.auth.DataManager();
    data.SetFirebaseUserId("", "");
    data.SetFacebookData({});
    data.SetGoogleSignInData({});
    data.SetAppleSignInData({});
    _services.auth.ForgetSignedInUser();
}

CommandPtr UserDataSynchronizationCheckManager::ShowSyncProgressPopup(Callback callBack) {
    return Lazy(Bind([this, callBack] {
        std::vector<SyncProgressItemDataPtr> items;
        for (SyncProgressItemType type : SyncProgressItemTypeUtil::All) {
            // The cloud side is read from its own preferences key, which must already hold the
            // loaded save when this command starts. In the check, LoadUserData runs first.
            const char* prefsName =
                type == SyncProgressItemType::Local ? DataManager::UserDataPrefsName : "UserDataServer";
            // A virtual call: the game's subclass returns items that also carry the days.
            items.push_back(GetSyncProgressItemData(std::make_shared<ReadOnlyDataManager>(prefsName), type));
        }
        // Written by the popup and read by the step after it. It starts as Local, so a popup that
        // ends without a confirmed press keeps the local save and uploads it.
        const auto selected = std::make_shared<SyncProgressItemType>(SyncProgressItemType::Local);
        return Consecutive({
            _services.popups.GetShowCommand<SyncProgressPopup>(
                {.SoundManager = &_services.sound,
                 .SyncProgressItemsData = items,
                 .OnPressed = Bind([selected](SyncProgressItemType type) { *selected = type; }),
                 .ShowSyncProgressChoicePopup =
                     Bind(&UserDataSynchronizationCheckManager::ShowSyncProgressChoicePopup)},
                true),
            Action(Bind([this, selected, callBack] {
                if (*selected != SyncProgressItemType::Cloud) {
                    _services.sync.SetSyncProcessState(false);
                    _services.sync.SaveData();
                    return callBack();
                }
                // Already set when coming from the check, but this method is public and can be run
                // by itself. The mark and the expected restart must both be in place before
                // resetGame, and callBack is not run on this path because the game starts over.
                _services.sync.SetSyncProcessState(true);
                _services.sync.ExpectRestartOntoCloudSave();
                _services.resetGame();
            })),
        });
    }));
}

// Passes on both answers, so the caller also learns of a refusal and can leave its own popup open.
void UserDataSynchronizationCheckManager::ShowSyncProgressChoicePopup(Fn<void(bool)> callback) {
    _services.popups.Show<ChoicePopup>(
        {.Title = CommonLocalizationManager::GetTranslation("SyncProgressChoicePopup_Title"),
         .Message = CommonLocalizationManager::GetTranslation("SyncProgressChoicePopup_Description"),
         .YesAction = Bind([callback] { callback(true); }),
         .NoAction = Bind([callback] { callback(false); })},
        true);
}

void UserDataSynchronizationCheckManager::FillItemData(SyncProgressItemData& data,
                                                       const std::shared_ptr<ReadOnlyDataManager>& store,
                                                       SyncProgressItemType type) const {
    // The records are built on the store by reference, so the item has to keep it alive. Store is
    // also declared before them, so it is released after them.
    data.Store = store;
    data.CurrenciesData = std::make_shared<CurrenciesManager>(*store, nullptr);
    data.RetentionData = std::make_shared<RetentionDataManager>(*store);
    // Null in the base class, in which case the progress record is built without server data.
    const ServerDataContainer* server = ServerData();
    data.UserProgressData = std::make_shared<ProgressDataManager>(
        *store, kDefaultGame, server ? &server->GetData<UserProgressServerData>() : nullptr);
    data.SyncProgressItemType = type;
}

SyncProgressItemDataPtr UserDataSynchronizationCheckManager::GetSyncProgressItemData(
    const std::shared_ptr<ReadOnlyDataManager>& store, SyncProgressItemType type) {
    auto data = std::make_shared<SyncProgressItemData>();
    FillItemData(*data, store, type);
    return data;
}

// Fills the common part first and then adds the days. FillItemData gets the server data through
// the ServerData override, the same container that is used here for the days.
SyncProgressItemDataPtr CustomUserDataSynchronizationCheckManager::GetSyncProgressItemData(
    const std::shared_ptr<ReadOnlyDataManager>& store, SyncProgressItemType type) {
    auto data = std::make_shared<CustomSyncProgressItemData>();
    FillItemData(*data, store, type);
    data->DayProgressData =
        std::make_shared<DayProgressDataManager>(*store, _serverData.GetData<DayProgressDataContainer>());
    return data;
}

// Templates refer to these components by class name, so renaming a class means changing the
// templates too.
REGISTER_COMPONENT(SyncProgressItem);
REGISTER_COMPONENT(CustomSyncProgressItem);

void SyncProgressItem::Load(const Json& properties) {
    // Without the property the item stays Local. A name that is not in the enum throws instead of
    // quietly showing the wrong side.
    if (const Json* type = properties.Find("type")) {
        const auto parsed = ParseEnum<Tidewater::SyncProgressItemType>(type->AsString());
        if (!parsed) throw std::invalid_argument("SyncProgressItem: no type " + type->AsString());
        _type = *parsed;
    }
}

void SyncProgressItem::Init(ISoundManager& sound, const SyncProgressItemData& data,
                            Fn<void(Tidewater::SyncProgressItemType)> onPressed) {
    // The handler keeps a reference to the sound manager, which must outlive the button. It
    // doesn't keep data, which is only read during this call.
    Require<Button>("Button").SetOnClick(Bind([this, &sound, onPressed] {
        sound.PlaySfx(SfxText::ButtonClick);
        onPressed(_type);
    }));
    const CurrenciesData& currencies = data.CurrenciesData->Data();
    Require<Label>("SoftCurrencyText")
        .SetText(currencies.GetCurrencyDataItem(CurrencyType::SoftCurrency).Currency.Value().GetCoinsText());
    Require<Label>("HardCurrencyText")
        .SetText(currencies.GetCurrencyDataItem(CurrencyType::HardCurrency).Currency.Value().GetCoinsText());
    Require<Label>("LastSyncDateText").SetText(data.RetentionData->Data().LastCloseTime.Value().ToString());
    const UserProgressData& progress = data.UserProgressData->Data();
    Require<Image>("ProgressImage").SetFillAmount(static_cast<float>(progress.Ratio()));
    // Levels count from zero in the save and from one on screen: a stored 4 is shown as 5.
    Require<Label>("ProgressLevelText").SetText(std::to_string(progress.Level().Value() + 1));
}

void CustomSyncProgressItem::Init(ISoundManager& sound, const SyncProgressItemData& data,
                                  Fn<void(Tidewater::SyncProgressItemType)> onPressed) {
    SyncProgressItem::Init(sound, data, onPressed);
    const auto* custom = dynamic_cast<const CustomSyncProgressItemData*>(&data);
    // An item without days still shows everything the base class set; the day nodes stay as the
    // template has them.
    if (!custom || !custom->DayProgressData) return;
    const DayProgressData& days = custom->DayProgressData->Data();
    // Shows the day the player is on, not the number completed: 2 completed days give day 3.
    Require<Label>("DayText").SetText(
        Format(CommonLocalizationManager::GetTranslation("DayProgressPopup_Day"), days.CompletedDays.Value() + 1));
    Node& bar = Require("DayProgressImage");
    // The full width is measured once, before the offset below is applied. Measuring again on a
    // later Init could take the already shortened bar for the full one.
    if (MaxProgress <= 0) MaxProgress = bar.Size().x;
    // The offset is the unfilled part: at progress 0.35 and a full width of 200 it is 0.65 * 200 =
    // 130, which leaves 70 filled.
    CustomLayoutBoxExtensions::SetRightOffset(bar, (1 - days.Progress.Value()) * MaxProgress);
    Require<Label>("DayProgressPercentText").SetText(FormatReal(days.Progress.Value() * 100, "00.00") + "%");
}

// Builds the popup's preview from two separate copies of the game's own save, one of them moved
// ahead to stand in for the cloud.
REGISTER_POPUP(SyncProgressPopup, [](PopupSample& game) {
    auto& check = game.Get<CustomUserDataSynchronizationCheckManager>();
    const auto sample = [&check](SyncProgressItemType type) {
        return check.GetSyncProgressItemData(std::make_shared<ReadOnlyDataManager>(DataManager::UserDataPrefsName),
                                             type);
    };
    // The cloud holds this save as another device left it two days ago, played further: more coins and crystals, a
    // few levels and days on. The preview's records write nowhere, so the game's own save stays as it is.
    const SyncProgressItemDataPtr cloud = sample(SyncProgressItemType::Cloud);
    cloud->CurrenciesData->UpdateCurrency(CurrencyType::SoftCurrency, 2350);
    cloud->CurrenciesData->UpdateCurrency(CurrencyType::HardCurrency, 45);
    for (int level = 0; level < 3; ++level) cloud->UserProgressData->LevelUp();
    // Max is read after the level-ups, so the 0.6 is a share of the new level's span.
    cloud->UserProgressData->IncrementProgress(ProgressType::Star, 0.6 * cloud->UserProgressData->Data().Max(), true);
    // The items are const, but that covers only the pointers inside them, not the records they
    // point to, so the sample can still be changed here.
    auto& days = dynamic_cast<const CustomSyncProgressItemData&>(*cloud).DayProgressData;
    for (int day = 0; day < 2; ++day) days->IncrementCompletedDaysCount();
    days->SetProgress(0.35f);
    cloud->RetentionData->LocalData().LastCloseTime = Clock::Now().AddDays(-2).AddHours(-3);
    // This device's save is the game's own, on its way to the next level.
    const SyncProgressItemDataPtr local = sample(SyncProgressItemType::Local);
    local->UserProgressData->IncrementProgress(ProgressType::Star, 0.4 * local->UserProgressData->Data().Max(), true);
    return SyncProgressPopupData{.SoundManager = &game.Get<ISoundManager>(), .SyncProgressItemsData = {local, cloud}};
});

void SyncProgressPopup::StartUp() {
    _selected = SyncProgressItemType::Local;
    for (SyncProgressItem* item : GetNode().GetComponentsInChildren<SyncProgressItem>()) {
        // Sides are matched by type and not by position, so the template may place them in either
        // order. An item whose type has no data is skipped and gets no click handler.
        const auto data = std::ranges::find_if(Data().SyncProgressItemsData, [item](const SyncProgressItemDataPtr& d) {
            return d->SyncProgressItemType == item->SyncProgressItemType();
        });
        if (data == Data().SyncProgressItemsData.end()) continue;
        item->Init(*Data().SoundManager, **data, Bind(&SyncProgressPopup::OnPressed));
    }
}

void SyncProgressPopup::OnPressed(SyncProgressItemType type) {
    Data().ShowSyncProgressChoicePopup(Bind([this, type](bool isConfirmed) {
        // A refusal changes nothing: the popup stays open, and the player can press either side
        // again.
        if (!isConfirmed) return;
        _selected = type;
        // The choice must be reported before closing, because the step that follows the popup
        // reads it as soon as the popup is over.
        Data().OnPressed(type);
        CloseWithSound();
    }));
}

void SyncProgressPopup::Shutdown() {
    Popup::Shutdown();
}

}  // namespace Tidewater
