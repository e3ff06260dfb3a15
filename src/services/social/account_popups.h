// Popups about the player's account, and about sharing the game with others.
#pragma once

#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class ICurrenciesManager;
class ISocialController;

struct BetterServerUserDataPopupData : BasePopupData {
    Ref<const ICurrenciesManager> CurrenciesManager;
    // Told whether to load the cloud's game.
    Fn<void(bool)> Callback;
};

class BetterServerUserDataPopup final : public PopupWith<BetterServerUserDataPopupData> {
    void StartUp() override;
};

struct ConnectedToApplePopupData : BasePopupData {
    bool IsSuccess = false;
    // The popup waits until this calls what it is given.
    Fn<void(Platform::Callback done)> Callback;
};

class ConnectedToApplePopup final : public PopupWith<ConnectedToApplePopupData> {
    void StartUp() override;
};

struct CameraPopupData : BasePopupData {
    Ref<ISocialController> SocialController;
    Sprite ScreenshotTexture;
    std::string ScreenshotName;
    // Given the share button, for a reward to fly from. With it set, the button shows a gift.
    Fn<void(Node&)> OnShareSuccess;
};

class CameraPopup final : public PopupWith<CameraPopupData> {
    void StartUp() override;
    void Dispose() override;
    void PlayFlash();

    TweenHandle _flash;
};

struct InviteFriendsPopupData : BasePopupData {
    Ref<ISocialController> SocialController;
    Fn<void(Node&)> RewardAction;
};

class InviteFriendsPopup final : public PopupWith<InviteFriendsPopupData> {
    void StartUp() override;
};

}  // namespace Tidewater
