// Components through which a plain object gets a call from the frame.
#pragma once

#include "core/events/safe_action.h"
#include "platform/scene/component.h"

namespace Tidewater {

// Calls an action in every frame's update.
class SceneUpdate final : public Component {
public:
    void Init(std::string_view updateItemName, Callback onUpdateAction);

private:
    void Update() override { _onUpdateAction(); }

    Callback _onUpdateAction;
};

// Calls back after the frame has been drawn, unless its scene has gone by then.
class EndOfFrameWaiter final : public Component {
public:
    static EndOfFrameWaiter& Create();
    void CallAction(Callback callback);
};

// Reports the seconds that have passed, at most a hundred times a second. It survives scene loads.
class CommonTicker final : public Component {
public:
    static CommonTicker& Create();
    void Subscribe(Fn<void(float)> listener) { _action.Subscribe(std::move(listener)); }
    void Unsubscribe(const Fn<void(float)>& listener) { _action.Unsubscribe(listener); }

private:
    void Update() override;

    float _timeSinceLastUpdate = 0;
    SafeAction<float> _action;
};

}  // namespace Tidewater
