// Nightfall and daybreak in the garden.
#pragma once

#include "core/commands/command.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
}

namespace Tidewater {

class ICameraController;

// The light over the whole world. It is full again when the garden goes.
class MetaGlobalLight final : public Component {
public:
    static float GetStateResult(bool state) { return state ? 1 : 0.05f; }
    // From the opposite state, whatever the light is now.
    CommandPtr GetCommand(bool state, float duration);

private:
    void OnDestroy() override { SetBrightness(1); }
    void SetBrightness(float value);
};

class LightController final : public Component {
public:
    // `mainWindowLight` has the clips "Show" and "Hide". `doorstep` is the ground before the door, in the world, where
    // those who live in the house stand when the garden is entered: night falls on the window and on them.
    void Init(ICameraController& camera, Animator& mainWindowLight, Rect doorstep = {});

    // To day when `isActive`. Night ends close up on the one lit window.
    CommandPtr GetDayChangeCommand(bool isActive);
    CommandPtr ChangeGlobalLight(bool isActive, float duration) {
        return Require<MetaGlobalLight>().GetCommand(isActive, duration);
    }

private:
    ICameraController* _cameraController = nullptr;
    Animator* _mainWindowLightAnimation = nullptr;
    Rect _doorstep;
};

}  // namespace Tidewater
