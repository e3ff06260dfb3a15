/*
 * Fills each popup from its data when it starts and reports the player's choice through the
 * callbacks in that data. The camera and invitation popups share one path: a press raises the
 * loader, the social controller opens the sharing, and the answer either closes the popup with a
 * reward or leaves it open.
 */
#include "services/social/account_popups.h"

#include "economy/currencies/currencies_manager.h"
#include "platform/render/image.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "services/social/social_controller.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {

namespace {

// Covers the popup with its loader until the share sheet answers.
Fn<void(bool)> AwaitShare(Popup& popup, Fn<void(Node&)> onSuccess) {
    // Raised while the callback is being built, which is before the controller's share call that
    // takes it as an argument.
    popup.ShowLoader();
    return popup.Bind([&popup, onSuccess](bool isShared) {
        popup.HideLoader();
        // A share that did not happen leaves the popup open, so the player can try again.
        if (!isShared) return;
        // Runs before Close, while the button that the reward flies from is still on screen.
        onSuccess(popup.Require("ShareButton"));
        popup.Close();
    });
}

}  // namespace

REGISTER_POPUP(BetterServerUserDataPopup, [](PopupSample& game) {
    return BetterServerUserDataPopupData{.CurrenciesManager = game.Get<ICurrenciesManager>()};
});
REGISTER_POPUP(ConnectedToApplePopup, [](PopupSample&) { return ConnectedToApplePopupData{.IsSuccess = true}; });
// A capture of the garden, as the screenshot routine would hand it over.
REGISTER_POPUP(CameraPopup, [](PopupSample&) {
    return CameraPopupData{.ScreenshotTexture = Sprite::Named("Characters/Backdrops/GuestHouse")};
});
REGISTER_POPUP(InviteFriendsPopup, [](PopupSample&) { return InviteFriendsPopupData(); });

void BetterServerUserDataPopup::StartUp() {
    const auto amount = [this](CurrencyType type) {
        return "<size=50><sprite=0></size>" + Data().CurrenciesManager->Balance(type).Value().GetCoinsText();
    };
    SetText("CurrentSoftCurrency", amount(CurrencyType::SoftCurrency));
    SetText("CurrentHardCurrency", amount(CurrencyType::HardCurrency));
    // Does not close the popup; closing after this choice is up to the callback's owner.
    Require<Button>("LoadGameButton").SetOnClick(Bind([this] { Data().Callback(true); }));
    BindButton("CancelButton", Bind([this] {
                   // Copied before Close, so that the call below doesn't depend on the popup's
                   // data.
                   const auto callback = Data().Callback;
                   Close();
                   callback(false);
               }));
}

void ConnectedToApplePopup::StartUp() {
    Require("Connected").SetActive(Data().IsSuccess);
    Require("Failed").SetActive(!Data().IsSuccess);
    BindButton("ContinueButton", Bind([this] {
                   ShowLoader();
                   // The popup hands over its own closing step and stays under the loader until
                   // the receiver calls it.
                   Data().Callback(Bind([this] {
                       HideLoader();
                       Close();
                   }));
               }));
}

void CameraPopup::StartUp() {
    Require<Image>("Screenshot").SetSprite(Data().ScreenshotTexture);
    PlayFlash();
    Require("Gift").SetActive(Data().OnShareSuccess.IsSet());
    BindButton("ShareButton", Bind([this] {
                   // Checked before AwaitShare is called, since without a controller no answer
                   // would come to take the loader down.
                   if (!Data().SocialController) return;
                   Data().SocialController->ShareImage(Data().ScreenshotName, AwaitShare(*this, Data().OnShareSuccess),
                                                       "SharePressed");
               }));
}

// Fades from clear to white in 0.3 seconds and back in another 0.3. The image is moved last among
// its siblings to be drawn over them, and is switched off at the end so that it no longer lies
// over the popup.
void CameraPopup::PlayFlash() {
    auto& flash = Require<Image>("Flash");
    flash.GetNode().SetAsLastSibling();
    flash.SetColor(Color::Clear());
    flash.SetActive(true);
    _flash = Tweens::Tint(flash, Color::White(), 0.3f)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(2, LoopType::Yoyo)
                 .OnComplete(Bind([&flash] { flash.SetActive(false); }));
}

// Stops a flash still running, then drops the screenshot from both places that hold it, the image
// and the data; leaving either would keep the sprite in use.
void CameraPopup::Dispose() {
    _flash.Kill();
    Require<Image>("Screenshot").SetSprite(Sprite());
    Data().ScreenshotTexture = {};
}

void InviteFriendsPopup::StartUp() {
    BindButton("ShareButton", Bind([this] {
                   // As in CameraPopup, no controller means no loader.
                   if (Data().SocialController)
                       Data().SocialController->ShareInviteFriends(AwaitShare(*this, Data().RewardAction));
               }));
}

}  // namespace Tidewater
