/*
 * Runs the sign-in buttons, the popup that holds them, and a second popup that asks for an account
 * name. SignInPopup hands each button the services, a loader switch and its own close. A click
 * shows the loader and calls the manager; the answer hides it, and once a user id is stored the
 * cloud check runs behind the loader again. The buttons also watch the manager's user, so a
 * sign-in through one refreshes the others, until Shutdown ends those subscriptions.
 */
#include "services/accounts/sign_in_popup.h"

#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "platform/runtime/format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_input.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

constexpr int kLongestAccountName = 24;

}  // namespace

REGISTER_COMPONENT(SignInButton);

void SignInButton::Load(const Json& properties) {
    // Without the property the button keeps its default, Anonymously; an unknown name throws
    // instead of falling back to it.
    if (const Json* method = properties.Find("method")) {
        const auto parsed = ParseEnum<Tidewater::SignInMethod>(method->AsString());
        if (!parsed) throw std::invalid_argument("SignInButton: no sign-in method " + method->AsString());
        _method = *parsed;
    }
}

void SignInButton::Init(ISoundManager& sound, IFireBaseAuthManager& auth, Fn<void(bool)> setLoaderVisibility,
                        Fn<CommandPtr(Callback)> checkServerData, Callback onComplete) {
    _sound = &sound;
    _auth = &auth;
    _setLoaderVisibility = std::move(setLoaderVisibility);
    _checkServerData = std::move(checkServerData);
    _onComplete = std::move(onComplete);
    GetNode().Require<Button>().SetOnClick(Bind(&SignInButton::OnClick));
    CheckState();
    _auth->FirebaseUser().Subscribe(_userListener.Bind([this] { CheckState(); }));
}

void SignInButton::CheckState() {
    const IFireBaseAuthDataManager& data = _auth->DataManager();
    // A provider's record is stored before the cloud's step; it counts only once that step has stored a user id.
    const bool isSignedIn = data.Data().IsSignIn(_method) && data.Data().HasUserId();
    SetActive(!isSignedIn && data.IsValidSignInMethod(_method));
}

// _auth is null until Init, so a button that was never set up has no subscription to drop.
void SignInButton::Dispose() {
    if (_auth) _auth->FirebaseUser().UnsubscribeAll(_userListener);
}

void SignInButton::OnClick() {
    _sound->PlaySfx(SfxText::ButtonClick);
    _setLoaderVisibility(true);
    // The user and the message are ignored here; OnSignIn looks at the stored data instead.
    _auth->SignIn(_method, Bind([this](const std::optional<CloudUser>&, const std::string&) { OnSignIn(); }), false);
}

void SignInButton::OnSignIn() {
    _setLoaderVisibility(false);
    // With no user id stored, the popup stays open and no cloud check is started.
    if (!_auth->DataManager().Data().HasUserId()) return;
    CheckState();
    // The check is built only when its turn comes, after the loader is shown. The _onComplete it
    // receives is the popup's CloseWithSound.
    StartFlow(Consecutive({
        Action(Bind([this] { _setLoaderVisibility(true); })),
        Lazy(Bind([this] { return _checkServerData(_onComplete); })),
        Action(Bind([this] { _setLoaderVisibility(false); })),
    }));
}

REGISTER_POPUP(SignInPopup, [](PopupSample& game) {
    return SignInPopupData{.SoundManager = &game.Get<ISoundManager>(),
                           .FireBaseAuthManager = &game.Get<IFireBaseAuthManager>()};
});

void SignInPopup::StartUp() {
    BindButton("CloseButton", Bind(&SignInPopup::CloseWithSound));
    _buttons = GetNode().GetComponentsInChildren<SignInButton>();
    for (SignInButton* button : _buttons) {
        button->Init(*Data().SoundManager, *Data().FireBaseAuthManager,
                     Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); }), Data().CheckServerData,
                     Bind(&SignInPopup::CloseWithSound));
    }
}

void SignInPopup::CloseWithSound() {
    if (Data().SoundManager) Data().SoundManager->PlaySfx(SfxText::ButtonClick);
    Close();
}

void SignInPopup::Shutdown() {
    Popup::Shutdown();
    for (SignInButton* button : _buttons) button->Dispose();
}

REGISTER_POPUP(SimulatedSignInPopup, [](PopupSample&) { return SimulatedSignInPopupData{.Provider = "Facebook"}; });

void SimulatedSignInPopup::StartUp() {
    _isAnswered = false;
    SetText("Provider",
            Format(CommonLocalizationManager::GetTranslation("SimulatedSignInPopup/Provider"), Data().Provider));
    auto& field = Require<TextInput>("NameField");
    field.SetCharacterLimit(kLongestAccountName);
    field.SetText({});
    BindButton("SignInButton", Bind([this, &field] {
                   // A blank name is ignored and the popup stays open. Otherwise the ends are
                   // trimmed, so " Ann " answers as "Ann".
                   if (IsBlank(field.Text())) return;
                   Answer(Trim(field.Text()));
                   Close();
               }));
    BindButton("CancelButton", Bind([this] {
                   Answer(std::nullopt);
                   Close();
               }));
}

void SimulatedSignInPopup::Answer(std::optional<std::string> name) {
    // The flag is set before the answer goes out, so a later call, such as the one from Dispose
    // after a button was used, is dropped.
    if (std::exchange(_isAnswered, true)) return;
    Data().Answer(name);
}

// Closed any other way, it is a cancel.
void SimulatedSignInPopup::Dispose() {
    if (!_isAnswered && GetPopupData<SimulatedSignInPopupData>()) Answer(std::nullopt);
}

}  // namespace Tidewater
