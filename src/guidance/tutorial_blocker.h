// Darkens the screen except for a hole over one target, and may show a hint. At rest its node is inactive.
#pragma once

#include "core/commands/command.h"
#include "guidance/tutorial_hint_banner.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class DarkLayer;
}

namespace Tidewater {

class ITutorialBlocker {
public:
    virtual ~ITutorialBlocker() = default;

    // For extra objects over the dark layer.
    virtual Node& Container() const = 0;
    // The hole follows the target, which may be on any canvas or in the world. Without one, all is dark.
    virtual CommandPtr Show(Ref<const Node> blockerTarget) = 0;
    virtual CommandPtr Hide(bool isImmediate = false) = 0;
    // Off, touches pass through the dark layer.
    virtual void ChangeBlockerImageRaycastState(bool state) = 0;
    virtual void ShowHint(const TutorialHintBannerData& data) = 0;
    virtual void HideHint() = 0;
};

// Template "Tutorials/BasicBlocker".
class BasicTutorialBlocker : public Component, public ITutorialBlocker {
public:
    static constexpr float OpenTime = 0.5f;
    static constexpr float CloseTime = 0.25f;

    // Extra steps at the end of a showing and at the start of a hiding.
    void Init(CommandFactory showCommand, Fn<CommandPtr(bool isImmediate)> hideCommand);
    Node& Content() const { return Require("Content"); }

    Node& Container() const override { return GetNode(); }
    CommandPtr Show(Ref<const Node> blockerTarget) override;
    CommandPtr Hide(bool isImmediate = false) override;
    void ChangeBlockerImageRaycastState(bool state) override;
    // A popup that opens over a dimmed board stands above the dimmer: the blocker, its hole and its hint are not drawn
    // and take no touch meanwhile, and come back as they were. Its showing and hiding go on as usual.
    void StandAside(bool isAside);
    bool IsStandingAside() const;
    void ShowHint(const TutorialHintBannerData&) override {}
    void HideHint() override {}

protected:
    void Awake() override;
    virtual CommandPtr VirtualShow() { return _showCommand(); }
    virtual CommandPtr VirtualHide(bool isImmediate) { return _hideCommand(isImmediate); }

private:
    DarkLayer* _blocker = nullptr;
    TweenHandle _fade;
    CommandFactory _showCommand;
    Fn<CommandPtr(bool)> _hideCommand;
};

// The game's, with a hint banner; template "Tutorials/Blocker".
class TutorialBlocker final : public BasicTutorialBlocker {
public:
    // The banner takes the speaker from it when the blocker is first shown.
    void Init(const IHintSpeaker& speaker) { _speaker = &speaker; }
    // Forgets the speaker.
    void Dispose() { _speaker = nullptr; }
    TutorialHintBanner& HintBanner() const { return Require<TutorialHintBanner>("HintBanner"); }

    void ShowHint(const TutorialHintBannerData& data) override;
    void HideHint() override;

private:
    CommandPtr VirtualShow() override;
    CommandPtr VirtualHide(bool isImmediate) override;

    const IHintSpeaker* _speaker = nullptr;
    bool _isInitialized = false;
};

}  // namespace Tidewater
