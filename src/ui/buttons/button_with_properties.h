// A button with a badge, a lock and a place for a tutorial's hole, and those parts by themselves.
#pragma once

#include "core/commands/command.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"

namespace Platform {
class Image;
}

namespace Tidewater {

// Switches its node's "Notification" (Widgets/Badge suits), and writes to the label in that.
class NotificationUiComponent final : public Component {
public:
    // Without a text, the old one stays.
    void SetNotificationState(bool state, std::optional<std::string> notificationText = {});
    bool GetNotificationState() const { return _notificationIcon->IsActiveSelf(); }

private:
    void Awake() override { _notificationIcon = &Require("Notification"); }

    Node* _notificationIcon = nullptr;
};

// A padlock, template "Ui/Lock", that rattles, springs open and shrinks away.
class LockUnlockAnimation final : public Component {
public:
    static constexpr float kSeconds = 1.25f;

    void PlayUnlockAnimation();

private:
    void Awake() override;
    void OnDisable() override;

    Image* _padlock = nullptr;
    TweenHandle _animation;
};

// Shows either its "Lock" or its "Lockable".
class LockableUiComponent final : public Component {
public:
    bool IsLocked() const { return _lock->IsActiveSelf(); }
    void SetLocked(bool isLocked);
    CommandPtr PlayUnlockAnimation(bool isForce);

private:
    void Awake() override;
    void Unlock();

    LockUnlockAnimation* _lock = nullptr;
    Node* _component = nullptr;
};

// Each part is the first of its kind on or under the node. Asking for one that is not there throws.
class ButtonWithProperties : public Component {
public:
    Tidewater::NotificationUiComponent& NotificationUiComponent() const;
    Tidewater::LockableUiComponent& LockableUiComponent() const;
    Button& InnerButton() const;
    // The image "TutorialHole", or else the button's own.
    Image& TutorialHole() const;
};

}  // namespace Tidewater
