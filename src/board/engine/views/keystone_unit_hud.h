// The small marks over a unit: countdown rings, the checkmarks of tasks, and the badge that invites an unlock.
#pragma once

#include "board/engine/saves/mergeable_storable_data.h"
#include "board/engine/views/haptic_feedback.h"
#include "platform/tween/tween.h"

namespace Platform {
class Image;
}

namespace Tidewater {

// The kinds of task that want a unit.
struct TaskMarks {
    bool toDo = false;
    bool daily = false;
    bool plainEvent = false;
};

// A ring whose grey part is the time still to run, or that time as a text.
class KeystoneUnitTimerItem final : public Component {
public:
    void Init(Node& notificationObject);
    // The ring wins when both are asked for.
    void SetTimerVisibility(bool timerImageState, bool timerTextState);
    void SetTimerImageFillAmount(float value, TimeSpan span);
    float GetTimerImageFillAmount() const;
    bool IsRingShown() const { return _timerObject->IsActiveSelf(); }
    // The badge shrinks away, `activateTimer` runs, and the ring grows in its place.
    void StartUnlockAnimation(Callback activateTimer);
    bool IsBadgeShrinking() const { return _isBadgeShrinking; }

private:
    void Awake() override;

    Node* _timerObject = nullptr;
    Image* _timerGrayImage = nullptr;
    Label* _timerText = nullptr;
    Node* _notificationObject = nullptr;
    TweenHandle _chestUnlockSequence;
    bool _isBadgeShrinking = false;
};

class KeystoneUnitHud final : public Component {
public:
    Tidewater::HapticFeedbackUtil& HapticFeedbackUtil() const { return *_hapticFeedbackUtil; }
    // Covers the cell, for a tutorial to cut its hole by.
    Image& TutorialMaskImage() const { return *_tutorialMaskImage; }
    KeystoneUnitTimerItem& RechargeTimerObject() const { return *_rechargeTimerObject; }
    KeystoneUnitTimerItem& BoosterTimerObject() const { return *_boosterTimerObject; }
    bool ToDoCheckmarkObjectState() const { return _toDoCheckmarkObject->IsActiveSelf(); }

    void Init(IVibrationManager* vibration);
    void SetView(const MergeableStorableData& data, const BoardElementData& element, bool isAnyUnitInUnlockProcess,
                 bool hasGeneratingAvailable, TaskMarks marks);
    void SetToDoCheckmarkIconView(bool state) { SetCheckmarkView(*_toDoCheckmarkObject, state); }
    void SetDailyCheckmarkIconView(bool state) { SetCheckmarkView(*_dailyCheckmarkObject, state); }
    void SetPlainEventCheckmarkIconView(bool state) { SetCheckmarkView(*_plainEventCheckmarkObject, state); }
    void SetNotificationIconView(bool state);

private:
    void Awake() override;
    void SetCheckmarkView(Node& checkmark, bool state);

    KeystoneUnitTimerItem* _rechargeTimerObject = nullptr;
    KeystoneUnitTimerItem* _boosterTimerObject = nullptr;
    Node* _toDoCheckmarkObject = nullptr;
    Node* _dailyCheckmarkObject = nullptr;
    Node* _plainEventCheckmarkObject = nullptr;
    Node* _notificationObject = nullptr;
    Image* _tutorialMaskImage = nullptr;
    Tidewater::HapticFeedbackUtil* _hapticFeedbackUtil = nullptr;
};

}  // namespace Tidewater
