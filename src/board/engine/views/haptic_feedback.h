// A word that floats up over a unit, with a buzz of the device: why a tap did nothing, or praise.
#pragma once

#include "core/commands/command.h"
#include "core/object_pool.h"
#include "platform/runtime/enum.h"

namespace Platform {
class CanvasGroup;
class Label;
}  // namespace Platform

namespace Tidewater {

class FrameUnit;
class IVibrationManager;

NAMED_ENUM(HapticFeedbackType, Recharging, BoardIsFull, Great, MaxLevel, OnItemGenerating)

struct HapticFeedbackData {
    std::string Text() const;

    Tidewater::HapticFeedbackType HapticFeedbackType{};
    Color TextFrontColor;
    Color TextBackgroundColor;
};

class HapticFeedbackItem final : public Component {
public:
    // Throws for a type that the template has no look for.
    void Init(HapticFeedbackType type);
    HapticFeedbackType Type() const { return _type; }

    // Rises and fades.
    CommandPtr GetAnimationCommand(IVibrationManager* vibration);
    // Stands for that long, and fades.
    CommandPtr GetCommand(float delayToComplete, IVibrationManager* vibration);

private:
    void Load(const Json& properties) override;
    void Awake() override;
    CommandPtr GetAppearCommand(IVibrationManager* vibration, float height, float scale);
    CommandPtr GetFadeCommand();

    std::vector<HapticFeedbackData> _viewVariations;
    HapticFeedbackType _type{};
    Label* _text = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
};

class HapticFeedbackItemsFactory final : public ObjectPool<HapticFeedbackItem> {
public:
    using ObjectPool::Get;
    HapticFeedbackItem& Get(HapticFeedbackType type);
};

// Template "Board/HapticFeedback", for a canvas.
class HapticFeedbackUtil final : public Component {
public:
    // Without a vibration service the text shows silently.
    void Init(IVibrationManager* vibration) { _vibrationManager = vibration; }
    // A forced one stands still for `delayToComplete` seconds.
    void ShowHapticFeedback(HapticFeedbackType type, float delayToComplete = 0, bool isForce = false);

private:
    void Awake() override { _itemsFactory = &Require<HapticFeedbackItemsFactory>(); }

    HapticFeedbackItemsFactory* _itemsFactory = nullptr;
    IVibrationManager* _vibrationManager = nullptr;
};

class HapticFeedbackManager final : public Object {
public:
    // The unit must be a KeystoneUnit.
    void ShowHapticFeedback(HapticFeedbackType type, FrameUnit& unit) const;
};

}  // namespace Tidewater
