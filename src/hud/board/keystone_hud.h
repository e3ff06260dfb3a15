// What lies over the board to help the player: the hint banner and the pointing hand. Template "Hud/KeystoneHud".
#pragma once

#include "core/commands/command.h"
#include "guidance/tutorial_hint_banner.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class CharacterStateDataManager;

class HintHud final : public Component {
public:
    // Hides the banner, and reports that. A banner takes the box on the screen that `rooms` gives for its place (at the
    // bottom, the place of the board's info banner that it stands in for; at the top, the row above the board, which
    // makes way for it where it has no room above it), when it gives one.
    void Init(const CharacterStateDataManager& charactersStateData, Fn<void(bool)> onShowHintBanner,
              HintBannerRooms rooms = {});
    void Dispose() { HideHand(); }

    // An empty key shows nothing.
    void ShowHintBanner(const std::string& localizationKey, const std::string& emotionKey,
                        TutorialHintBannerPosition position);
    void HideHintBanner();
    CommandPtr HideHintBannerWithAnimation();
    TutorialHintBanner& HintBanner() const { return *_hintBanner; }
    // For the lessons' own banner, which stands over the board while they dim it.
    const HintBannerRooms& Rooms() const { return _rooms; }

    // Points at a place of the world for that long, and then calls back, unless it was hidden or shown again first.
    void ShowHand(Vec2 targetPosition, float duration, Callback callback = {}, float angle = 0);
    void HideHand();

private:
    void Awake() override;

    TutorialHintBanner* _hintBanner = nullptr;
    HintBannerRooms _rooms;
    Node* _hand = nullptr;
    TweenHandle _handSequence;
};

class KeystoneHud final : public Component {
public:
    // The action is told false while a hint banner is shown, and true when it has gone; `rooms` is as for
    // `HintHud::Init`.
    void Init(const CharacterStateDataManager& charactersStateData, Fn<void(bool)> setInfoBannerStateAction,
              HintBannerRooms rooms = {});
    void Dispose() { HintHud().Dispose(); }
    Tidewater::HintHud& HintHud() const { return Require<Tidewater::HintHud>("HintHud"); }
};

}  // namespace Tidewater
