#include "hud/board/keystone_hud.h"

#include "core/commands/flow.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"

namespace Tidewater {

REGISTER_COMPONENT(HintHud);
REGISTER_COMPONENT(KeystoneHud);

void KeystoneHud::Init(const CharactersStateData& charactersStateData, Fn<void(bool)> setInfoBannerStateAction) {
    HintHud().Init(charactersStateData, Bind([setInfoBannerStateAction](bool isShown) { setInfoBannerStateAction(!isShown); }));
}

void HintHud::Init(const CharactersStateData& charactersStateData, Fn<void(bool)> onShowHintBanner) {
    // UNWIRED HintBanner().Init(charactersStateData, onShowHintBanner), HideHintBanner(), and the banner's four methods
    onShowHintBanner(false);
}

void HintHud::ShowHand(Vec2 targetPosition, float duration, Callback callback, float angle) {
    HideHand();
    SetScreenPosition(*_hand, Camera::MainView().Apply(targetPosition));
    _hand->SetRotation(angle);
    _hand->SetActive(true);
    _handSequence = Sequence(*this).AppendInterval(duration).OnComplete(Bind([this, callback] {
        _hand->SetActive(false);
        callback();
    }));
    StartFlow(Tween(_handSequence));
}

void HintHud::HideHand() {
    _handSequence.Kill();
    _hand->SetActive(false);
}

}  // namespace Tidewater
