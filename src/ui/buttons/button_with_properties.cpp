/*
 * Drives a button's badge and padlock, and looks its parts up anew at each request. An unlock
 * plays as a command: padlock and content are switched on together, the padlock's tween runs while
 * a delay of the same length passes, then the content grows and Unlock settles the end state,
 * which a forced unlock reaches directly.
 */
#include "ui/buttons/button_with_properties.h"

#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "ui/widgets/require_part.h"

namespace Tidewater {

REGISTER_COMPONENT(NotificationUiComponent);
REGISTER_COMPONENT(LockUnlockAnimation);
REGISTER_COMPONENT(LockableUiComponent);
REGISTER_COMPONENT(ButtonWithProperties);

void NotificationUiComponent::SetNotificationState(bool state, std::optional<std::string> notificationText) {
    _notificationIcon->SetActive(state);
    // The label is looked up only for a new text, so a badge without one can still be switched.
    if (notificationText) RequirePart<Label>(*_notificationIcon).SetText(std::move(*notificationText));
}

void LockUnlockAnimation::Awake() {
    _padlock = &Require<Image>("Padlock");
}

void LockUnlockAnimation::PlayUnlockAnimation() {
    Node& padlock = _padlock->GetNode();
    _animation.Kill();
    // Shake from 0 to 0.5 s, open icon at 0.5, growth until 0.75, a rest, then the shrinking from
    // 1.25 - 0.3 = 0.95 to 1.25, which is kSeconds, the time that the unlock command waits.
    _animation = Sequence(*this)
                     .Append(Tweens::ShakeRotation(padlock, 18, 0.5f))
                     .AppendCallback(Bind([this] { _padlock->SetSprite("Icons/Unlock"); }))
                     .Append(Tweens::Scale(padlock, 1.3f, 0.25f).SetEase(Ease::OutBack))
                     .Insert(kSeconds - 0.3f, Tweens::Scale(padlock, 0, 0.3f).SetEase(Ease::InBack));
}

void LockUnlockAnimation::OnDisable() {
    // Killed before the reset, which a running tween would write over. The padlock is then closed
    // and full size when next shown.
    _animation.Kill();
    _padlock->SetSprite("Icons/Lock");
    _padlock->GetNode().SetLocalScale(1);
    _padlock->GetNode().SetLocalRotation(0);
}

void LockableUiComponent::Awake() {
    _lock = &Require<LockUnlockAnimation>("Lock");
    _component = &Require("Lockable");
}

void LockableUiComponent::SetLocked(bool isLocked) {
    _lock->SetActive(isLocked);
    _component->SetActive(!isLocked);
}

void LockableUiComponent::Unlock() {
    SetLocked(false);
    _component->SetLocalScale(1);
}

CommandPtr LockableUiComponent::PlayUnlockAnimation(bool isForce) {
    if (isForce) return Action(Bind(&LockableUiComponent::Unlock));
    return Consecutive({
        Action(Bind([this] {
            _lock->SetActive(true);
            _component->SetActive(true);
            // At scale 0 the content is active but unseen while the padlock plays.
            _component->SetLocalScale(0);
            _lock->PlayUnlockAnimation();
        })),
        Delay(LockUnlockAnimation::kSeconds),
        Tween(Tweens::Scale(*_component, 1, 0.25f).SetEase(Ease::OutBack, 1.5f)),
        Action(Bind(&LockableUiComponent::Unlock)),
    });
}

NotificationUiComponent& ButtonWithProperties::NotificationUiComponent() const {
    // Qualified, since inside this class the bare name means the method.
    return RequirePart<Tidewater::NotificationUiComponent>(GetNode());
}

LockableUiComponent& ButtonWithProperties::LockableUiComponent() const {
    return RequirePart<Tidewater::LockableUiComponent>(GetNode());
}

Button& ButtonWithProperties::InnerButton() const {
    return RequirePart<Button>(GetNode());
}

Image& ButtonWithProperties::TutorialHole() const {
    const Node* hole = GetNode().Find("TutorialHole");
    return (hole ? *hole : InnerButton().GetNode()).Require<Image>();
}

}  // namespace Tidewater
