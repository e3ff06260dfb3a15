// The sign-in screen: one button for each way of signing in, and a close button. A sign-in that stores a cloud user
// id runs the cloud check that its data gives, with the loader shown, and closes the popup. Nodes: a SignInButton
// component on each of AnonymouslyButton, FacebookButton, AppleButton, GoogleButton.
#pragma once

#include "services/accounts/fire_base_auth_manager.h"
#include "ui/popups/popup.h"
#include "ui/sound/sound.h"

namespace Tidewater {

struct SignInPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    IFireBaseAuthManager* FireBaseAuthManager = nullptr;
    // Given the popup's close, the command that checks the player's cloud data.
    Fn<CommandPtr(Callback close)> CheckServerData;
};

// Its method is a property of the template: {"SignInButton": {"method": "Facebook"}}.
class SignInButton final : public Component {
public:
    Tidewater::SignInMethod SignInMethod() const { return _method; }

    void Init(ISoundManager& sound, IFireBaseAuthManager& auth, Fn<void(bool)> setLoaderVisibility,
              Fn<CommandPtr(Callback)> checkServerData, Callback onComplete);
    // Hidden while the player is signed in with this method; else shown where the method is offered.
    void CheckState();
    void Dispose();

private:
    void Load(const Json& properties) override;
    void OnClick();
    void OnSignIn();

    Tidewater::SignInMethod _method = SignInMethod::Anonymously;
    ISoundManager* _sound = nullptr;
    IFireBaseAuthManager* _auth = nullptr;
    Fn<void(bool)> _setLoaderVisibility;
    Fn<CommandPtr(Callback)> _checkServerData;
    Callback _onComplete;
    Object _userListener;
};

class SignInPopup final : public PopupWith<SignInPopupData> {
public:
    void CloseWithSound();

private:
    void StartUp() override;
    void Shutdown() override;

    std::vector<SignInButton*> _buttons;
};

struct SimulatedSignInPopupData : BasePopupData {
    std::string Provider;
    // The name typed, or none when the player cancelled.
    Fn<void(const std::optional<std::string>&)> Answer;
};

// What the simulated providers show in place of their own sign-in screens: a test account's name to type, and no
// password. Nodes: Provider, NameField, SignInButton, CancelButton.
class SimulatedSignInPopup final : public PopupWith<SimulatedSignInPopupData> {
    void StartUp() override;
    void Dispose() override;
    void Answer(std::optional<std::string> name);

    bool _isAnswered = false;
};

}  // namespace Tidewater
