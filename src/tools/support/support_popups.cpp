/*
 * Fills the settings, contact and feedback popups and ties their buttons to the managers and
 * callbacks handed over in each popup's data. The settings switches keep no state of their own: a
 * press changes the manager, and UpdateButtons then reads the result back into the looks. The
 * connect button follows the cloud account's signal until it is disposed of. The contact and
 * feedback popups only pass on the chosen SocialSource, so where a button leads is decided outside
 * them.
 */
#include "tools/support/support_popups.h"

#include "core/commands/flow.h"
#include "core/localization/language_manager.h"
#include "core/util/environment.h"
#include "economy/purchases/purchase_manager.h"
#include "hud/widgets/custom_dropdown_item.h"
#include "platform/device/device.h"
#include "platform/runtime/log.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "tools/notifications/notification_request.h"
#include "tools/notifications/notifications_data.h"
#include "tools/review/rate_us_manager.h"
#include "tools/support/settings_account.h"
#include "ui/buttons/the_button.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {

REGISTER_COMPONENT(AuthItemIcon);
REGISTER_COMPONENT(SettingsConnectButton);

namespace {

// Account and CloudInstallations stay null here, so a sample popup hides its connect button and
// shows its identifiers without an installation id.
SettingsPopupData SettingsSample(PopupSample& game) {
    return SettingsPopupData{
        .SoundManager = &game.Get<ISoundManager>(),
        .VibrationManager = &game.Get<IVibrationManager>(),
        .LanguageManager = &game.Get<LanguageManager>(),
        .RateUsManager = &game.Get<RateUsManager>(),
        .NotificationRequestManager = &game.Get<NotificationRequestManager>(),
        .AnalyticsUserId = game.Bind([] { return Device::UniqueIdentifier(); }),
    };
}

}  // namespace

REGISTER_POPUP(SettingsPopup, [](PopupSample& game) { return SettingsSample(game); });
// With the music turned off, so that both looks of a switch are seen side by side.
REGISTER_POPUP_STATE(SettingsPopup, MusicOff, [](PopupSample& game) {
    auto& sound = game.Get<ISoundManager>();
    // The volume is read when this callback is made, so the line has to come before the music is
    // set to 0. In the other order it would store 0, and the music would stay off after the sample
    // closes.
    game.AfterClose([&sound, volume = sound.MusicVolume()] { sound.SetMusicVolume(volume); });
    sound.SetMusicVolume(0);
    return SettingsSample(game);
});
REGISTER_POPUP(ContactUsPopup, [](PopupSample&) { return ContactUsPopupData{}; });
REGISTER_POPUP(FeedbackPopup, [](PopupSample&) { return FeedbackPopupData{}; });

namespace {

using State = TheButton::State;

State OnOrOff(bool isOn) {
    return isOn ? State::Default : State::Disabled;
}

}  // namespace

void SettingsConnectButton::Awake() {
    for (Node* child : Require("Icons").Children()) _icons.push_back(&child->Require<AuthItemIcon>());
}

void SettingsConnectButton::Init(ISoundManager& sound, ISettingsAccount& account, Callback callback) {
    _sound = &sound;
    _account = &account;
    _callback = std::move(callback);
    for (AuthItemIcon* icon : _icons) icon->Init();
    Require<Button>("Button").SetOnClick(Bind(&SettingsConnectButton::OnPressed));
    // The signal tells only of later changes, so UpdateState is also called once directly to show
    // the account as it is now.
    account.OnUserChanged().Subscribe(Bind(&SettingsConnectButton::UpdateState));
    UpdateState();
}

void SettingsConnectButton::UpdateState() {
    const bool hasUserId = _account->HasUserId();
    Require<Label>("Button/Label")
        .SetText(Translate(hasUserId ? "Settings_Popup_ConnectedButton" : "Settings_Popup_ConnectSaveProgressButton"));
    const std::vector<std::string> methods = _account->SignedInMethods();
    // The label goes by the user id and the icons by the valid sign-ins, so the button can say
    // connected with no icon shown. Icons are matched by node name: if the account lists only
    // "Email", the node named "Email" shows and the others hide.
    for (AuthItemIcon* icon : _icons) icon->SetState(std::ranges::count(methods, icon->SignInMethod()) > 0);
}

void SettingsConnectButton::OnPressed() {
    if (_account->HasUserId()) return;
    _sound->PlaySfx(SfxText::ButtonClick);
    _account->ShowSignInPopup(_callback);
}

void SettingsConnectButton::Dispose() {
    // SettingsPopup disposes of this button even when there was no account and Init never ran,
    // hence the null check.
    if (_account) _account->OnUserChanged().UnsubscribeAll(*this);
    for (AuthItemIcon* icon : _icons) icon->Dispose();
}

// A language missing from the table keeps its English name: "German" gives "Deutsch", "Italian"
// stays "Italian". StartUp turns native names back by comparing these results, so two languages
// must not share one.
std::string SettingsPopup::GetLanguageNativeName(const std::string& englishName) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"English", "English"}, {"Portuguese", "Português"}, {"French", "Français"},
        {"Spanish", "Español"}, {"Russian", "Русский"},      {"German", "Deutsch"},
    };
    for (const auto& [english, native] : kNames) {
        if (englishName == english) return native;
    }
    return englishName;
}

// The sound, vibration, language, rating and notification managers are used without a check and
// must be set; Account, CloudInstallations and PurchaseManager may be null. The four switches are
// looked up first because UpdateButtons needs them all.
void SettingsPopup::StartUp() {
    SettingsPopupData& data = Data();
    _soundButton = &Require<TheButton>("SoundButton");
    _musicButton = &Require<TheButton>("MusicButton");
    _vibrationButton = &Require<TheButton>("VibrationButton");
    _notificationsButton = &Require<TheButton>("NotificationsButton");
    ISoundManager& sound = *data.SoundManager;
    _soundButton->Init(OnOrOff(sound.SfxVolume() > 0), sound, Bind([this] {
                           ISoundManager& sound = *Data().SoundManager;
                           // The volume serves as a switch: anything above 0 becomes 0, and 0
                           // becomes 1. A volume of 0.4 is therefore 1 after two presses.
                           sound.SetSfxVolume(sound.SfxVolume() > 0 ? 0 : 1);
                           UpdateButtons();
                       }));
    _musicButton->Init(OnOrOff(sound.MusicVolume() > 0), sound, Bind([this] {
                           ISoundManager& sound = *Data().SoundManager;
                           sound.SetMusicVolume(sound.MusicVolume() > 0 ? 0 : 1);
                           UpdateButtons();
                       }));
    _vibrationButton->Init(OnOrOff(data.VibrationManager->IsActive()), sound, Bind([this] {
                               IVibrationManager& vibration = *Data().VibrationManager;
                               vibration.SetActive(!vibration.IsActive());
                               UpdateButtons();
                           }));
    _notificationsButton->Init(State::None, sound, Bind([this] {
                                   NotificationRequestManager& request = *Data().NotificationRequestManager;
                                   const bool isAllowed =
                                       request.DataManager().Data().NotificationPermissionAllowed.Value();
                                   // The look is refreshed as the second step of the flow, after
                                   // the permission change has finished. Calling UpdateButtons
                                   // right after StartFlow could still read the old value.
                                   StartFlow(Consecutive({
                                       request.ChangeNotificationAllowState(!isAllowed, true),
                                       Action(Bind(&SettingsPopup::UpdateButtons)),
                                   }));
                               }));
    BindButton("SupportButton", Bind([this] { Data().ShowContactUsPopup(); }));
    Require("RateUsButton").SetActive(data.RateUsManager->IsRateUsButtonActive());
    BindButton("RateUsButton", Bind([this] {
                   Data().RateUsManager->ShowRateUsPopup();
                   CloseWithSound();
               }));
    Require<Button>("InstagramButton").SetOnClick(Bind([this] {
        Data().OnSocialSourcePressed(SocialSource::Instagram);
    }));
    Require<Button>("EnginePrivacyButton").SetOnClick(Bind([this] {
        Data().OnSocialSourcePressed(SocialSource::PlatformPrivacyPolicy);
    }));
    Require<Button>("PrivacyPolicyButton").SetOnClick(Bind([this] {
        Data().OnSocialSourcePressed(SocialSource::PrivacyPolicy);
    }));
    BindButton("CloseButton", Bind([this] { Close(); }));
    SetText("VersionText", "v " + Device::AppVersion());
    auto& devButton = Require<Button>("DevPanelButton");
    devButton.SetInteractable(PlatformTools::IsEditor() || data.IsInDebug);
    devButton.SetOnClick(Bind([this] {
        // The condition given to SetInteractable is checked again at the press, so the handler
        // does not rely on the button's look alone.
        if (!PlatformTools::IsEditor() && !Data().IsInDebug) return;
        Data().OpenDevPopupAction();
        Close();
    }));
    std::vector<std::string> languages;
    for (const std::string& language : data.LanguageManager->SupportedLanguages())
        languages.push_back(GetLanguageNativeName(language));
    _languageDropdown = &Require<CustomDropdownItem>("LanguageDropdown");
    // The dropdown hands back a native name, so the supported languages are searched for the one
    // that has it: "Deutsch" leads to SetLanguage("German"). A name that matches none leaves the
    // language as it is.
    _languageDropdown->Init(languages, Bind([this](std::string nativeName) {
                                for (const std::string& language : Data().LanguageManager->SupportedLanguages()) {
                                    if (GetLanguageNativeName(language) == nativeName)
                                        Data().LanguageManager->SetLanguage(language);
                                }
                                UpdateButtons();
                            }));
    _languageDropdown->SetDropdownItems(GetLanguageNativeName(data.LanguageManager->GetCurrentLanguageName()));
    UpdateButtons();
    SetIdentifiers();
    // The button is looked up even without an account, so that it can be hidden; only its Init is
    // left out.
    _connectButton = &Require<SettingsConnectButton>("ConnectButton");
    _connectButton->GetNode().SetActive(data.Account != nullptr);
    if (data.Account) _connectButton->Init(sound, *data.Account, Bind([this] { CloseWithSound(); }));
}

void SettingsPopup::UpdateButtons() {
    const SettingsPopupData& data = Data();
    _soundButton->SetState(OnOrOff(data.SoundManager->SfxVolume() > 0));
    _musicButton->SetState(OnOrOff(data.SoundManager->MusicVolume() > 0));
    _vibrationButton->SetState(OnOrOff(data.VibrationManager->IsActive()));
    _notificationsButton->SetState(
        OnOrOff(data.NotificationRequestManager->DataManager().Data().NotificationPermissionAllowed.Value()));
}

// The first line is shown at once, and the installation id joins it when it comes. With the ids
// "abc" and "xyz" the text goes from "DDNA: abc" to the same line with "Fire: xyz" below it. If
// the second id fails, the first line stays.
void SettingsPopup::SetIdentifiers() {
    std::string text = "DDNA: ";
    try {
        if (Data().AnalyticsUserId) text += Data().AnalyticsUserId();
    } catch (const std::exception& error) {
        // Only logged: the line then shows the label alone.
        Log::Warning(error.what());
    }
    SetText("IdentifiersText", text);
    if (!Data().CloudInstallations) return;
    Data().CloudInstallations->GetId(Bind([this, text](const std::string& id, const std::string& error) {
        if (!error.empty()) return Log::Warning("The installation id did not come: " + error);
        SetText("IdentifiersText", text + "\nFire: " + id);
        _debugLogUtil.Log("FirebaseInstallations ID -> " + id);
    }));
}

void SettingsPopup::RestorePurchases() {
    // Checked before the loader is shown, since only the restore's callback takes the loader down
    // again. That callback hides it whether or not the restore succeeded.
    if (!Data().PurchaseManager) return;
    ShowLoader();
    Data().PurchaseManager->RestorePurchases(Bind([this](bool) { HideLoader(); }));
}

void SettingsPopup::Dispose() {
    if (_languageDropdown) _languageDropdown->RemoveDropdownItems();
    if (_connectButton) _connectButton->Dispose();
}

void ContactUsPopup::StartUp() {
    BindButton("CloseButton", Bind([this] { Close(); }));
    for (const auto& [button, source] : {std::pair{"MailButton", SocialSource::SupportMail},
                                         {"FacebookButton", SocialSource::Facebook},
                                         {"InstagramButton", SocialSource::Instagram},
                                         {"DiscordButton", SocialSource::Discord}}) {
        // The source is captured by value because the handler runs after the loop has ended.
        // Unlike in FeedbackPopup, a press leaves the popup open.
        BindButton(button, Bind([this, source] { Data().OnSocialSourcePressed(source); }));
    }
}

void FeedbackPopup::StartUp() {
    // Closing reports an empty source, so the receiver also hears that no way was chosen.
    BindButton("CloseButton", Bind([this] { Choose(std::nullopt); }));
    for (const auto& [button, source] : {std::pair{"SupportButton", SocialSource::SupportMail},
                                         {"DiscordButton", SocialSource::Discord},
                                         {"FacebookButton", SocialSource::Facebook}}) {
        BindButton(button, Bind([this, source] { Choose(source); }));
    }
}

void FeedbackPopup::Choose(std::optional<SocialSource> source) {
    Data().OnSocialSourcePressed(source);
    Close();
}

}  // namespace Tidewater
