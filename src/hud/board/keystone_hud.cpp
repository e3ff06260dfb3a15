/*
 * Passes hints on to the banner and shows the pointing hand for a set time. KeystoneHud only
 * forwards its Init to the HintHud below it, which has to be initialized before it shows a hint.
 */
#include "hud/board/keystone_hud.h"

#include "core/commands/flow.h"
#include "guidance/tutorial_hint_banner.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "story/characters/character_state_data_manager.h"

namespace Tidewater {

REGISTER_COMPONENT(HintHud);
REGISTER_COMPONENT(KeystoneHud);

void KeystoneHud::Init(const CharacterStateDataManager& charactersStateData, Fn<void(bool)> setInfoBannerStateAction,
                       HintBannerRooms rooms) {
    // Turned round, as the banner reports whether it is shown, and the action wants to know
    // whether the info banner may be.
    HintHud().Init(charactersStateData,
                   Bind([setInfoBannerStateAction](bool isShown) { setInfoBannerStateAction(!isShown); }),
                   std::move(rooms));
}

void HintHud::Awake() {
    _hand = &Require("HintHand");
    _hintBanner = &Require<TutorialHintBanner>("HintBanner");
}

void HintHud::Init(const CharacterStateDataManager& charactersStateData, Fn<void(bool)> onShowHintBanner,
                   HintBannerRooms rooms) {
    _hintBanner->Init(&charactersStateData, std::move(onShowHintBanner));
    _rooms = std::move(rooms);
    // Given from the member, which Rooms() also hands out, as the parameter has been moved from by
    // now.
    _hintBanner->SetRooms(_rooms);
    HideHintBanner();
}

void HintHud::ShowHintBanner(const std::string& localizationKey, const std::string& emotionKey,
                             TutorialHintBannerPosition position) {
    if (localizationKey.empty()) return;
    StartFlow(_hintBanner->ShowHint(localizationKey, emotionKey, position));
}

void HintHud::HideHintBanner() {
    _hintBanner->HideHint();
}

CommandPtr HintHud::HideHintBannerWithAnimation() {
    return _hintBanner->HideHintWithAnimation();
}

void HintHud::ShowHand(Vec2 targetPosition, float duration, Callback callback, float angle) {
    // Ends an earlier showing first, or its timer would hide the new hand too soon.
    HideHand();
    SetScreenPosition(*_hand, Camera::MainView().Apply(targetPosition));
    _hand->SetRotation(angle);
    _hand->SetActive(true);
    _handSequence = Sequence(*this).AppendInterval(duration).OnComplete(Bind([this, callback] {
        // Hidden before the callback, so that a callback that shows the hand again is not undone.
        _hand->SetActive(false);
        callback();
    }));
    StartFlow(Tween(_handSequence));
}

void HintHud::HideHand() {
    // The killed sequence does not call back, so whoever waits for the hand hears nothing.
    _handSequence.Kill();
    _hand->SetActive(false);
}

}  // namespace Tidewater
