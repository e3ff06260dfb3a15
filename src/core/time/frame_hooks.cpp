#include "core/time/frame_hooks.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {

void SceneUpdate::Init(std::string_view updateItemName, Callback onUpdateAction) {
    GetNode().SetName(std::string("Update").append(updateItemName));
    _onUpdateAction = std::move(onUpdateAction);
}

EndOfFrameWaiter& EndOfFrameWaiter::Create() {
    return Node::Create("EndOfFrameWaiter").AddComponent<EndOfFrameWaiter>();
}

void EndOfFrameWaiter::CallAction(Callback callback) {
    Schedule::AtEndOfFrame(Bind(std::move(callback)));
}

CommonTicker& CommonTicker::Create() {
    Node& node = Node::Create("CommonTicker");
    node.KeepAcrossScenes();
    return node.AddComponent<CommonTicker>();
}

void CommonTicker::Update() {
    constexpr float kShortestTick = 0.01f;
    _timeSinceLastUpdate += Time::Delta();
    if (_timeSinceLastUpdate >= kShortestTick) _action.Invoke(std::exchange(_timeSinceLastUpdate, 0));
}

}  // namespace Tidewater
