// The settings popup, and the contact and feedback popups that lead to support and the game's pages.
#pragma once

#include "core/logger.h"
#include "platform/hosted/cloud_installations.h"
#include "tools/support_manager.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class CustomDropdownItem;
class IPurchaseManager;
class ISettingsAccount;
class IVibrationManager;
class LanguageManager;
class NotificationRequestManager;
class RateUsManager;
class TheButton;

struct SettingsPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    IVibrationManager* VibrationManager = nullptr;
    IPurchaseManager* PurchaseManager = nullptr;
    Tidewater::LanguageManager* LanguageManager = nullptr;
    Tidewater::RateUsManager* RateUsManager = nullptr;
    Tidewater::NotificationRequestManager* NotificationRequestManager = nullptr;
    // The cloud sign-in and the check of the cloud save after it; none hides the connect button.
    ISettingsAccount* Account = nullptr;
    Callback OpenDevPopupAction;
    Fn<void(SocialSource)> OnSocialSourcePressed;
    Callback ShowContactUsPopup;
    Fn<std::string()> AnalyticsUserId;
    // The cloud back end's id of this install; none leaves it off the identifiers.
    ICloudInstallations* CloudInstallations = nullptr;
    bool IsInDebug = false;
};

// One sign-in method's icon on the connect button, named after the method.
class AuthItemIcon final : public Component {
public:
    const std::string& SignInMethod() const { return GetNode().Name(); }
    void Init() { SetState(false); }
    void SetState(bool isShown) { GetNode().SetActive(isShown); }
    void Dispose() { SetState(false); }
};

// Connects the progress to a cloud account, or says that it is.
class SettingsConnectButton final : public Component {
public:
    void Init(ISoundManager& sound, ISettingsAccount& account, Callback callback);
    void Dispose();

private:
    void Awake() override;
    void UpdateState();
    void OnPressed();

    ISoundManager* _sound = nullptr;
    ISettingsAccount* _account = nullptr;
    Callback _callback;
    std::vector<AuthItemIcon*> _icons;
};

class SettingsPopup final : public PopupWith<SettingsPopupData> {
public:
    // The names the languages go by in their own words.
    static std::string GetLanguageNativeName(const std::string& englishName);

    // Not on any button: for a store that wants the purchases restored from the settings.
    void RestorePurchases();

private:
    void StartUp() override;
    void Dispose() override;
    void UpdateButtons();
    void SetIdentifiers();

    TheButton* _soundButton = nullptr;
    TheButton* _musicButton = nullptr;
    TheButton* _vibrationButton = nullptr;
    TheButton* _notificationsButton = nullptr;
    CustomDropdownItem* _languageDropdown = nullptr;
    SettingsConnectButton* _connectButton = nullptr;
    ConsoleOutDebugLogUtil _debugLogUtil{"SettingsPopup"};
};

struct ContactUsPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    Fn<void(std::optional<SocialSource>)> OnSocialSourcePressed;
};

class ContactUsPopup final : public PopupWith<ContactUsPopupData> {
    void StartUp() override;
};

struct FeedbackPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    Fn<void(std::optional<SocialSource>)> OnSocialSourcePressed;
};

// After a low rating: the way to support and the game's pages. Each button, closing too, reports the way and closes.
class FeedbackPopup final : public PopupWith<FeedbackPopupData> {
    void StartUp() override;
    void Choose(std::optional<SocialSource> source);
};

}  // namespace Tidewater
