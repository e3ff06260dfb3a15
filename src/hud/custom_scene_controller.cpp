#include "hud/custom_scene_controller.h"

#include "platform/render/canvas.h"

namespace Tidewater {

void CustomSceneController::Init(GameLocationDataPtr locationData, const CustomSceneServices& services) {
    SceneController::Init(std::move(locationData), services.common);
    _hudManager = &services.hud;
    _chatManager = &services.chat;
    // UNWIRED services.rewardFactory.SetData(GetRewardFlyingTransform, UiElements().PopupContainer(), the HUD's diamond vault icon)

    // UNWIRED _chatManager->SetChatItem(the chat panel and the button animation factory under UiElements().ChatContainer())
}

void CustomSceneController::Dispose() {
    SceneController::Dispose();
    // UNWIRED _chatManager->DisposeChatItem();
}

Node& CustomSceneController::GetRewardFlyingTransform(UnitType unitType) const {
    // UNWIRED BronzeCoins and Diamonds: the flow receivers of the HUD's currency buttons; Star: its progress bar
    return GetRewardFlyingDefaultTransform();
}

Vec2 CustomSceneController::GetRewardFlyingPosition(UnitType unitType) const {
    return ScreenPosition(GetRewardFlyingTransform(unitType));
}

Node& CustomSceneController::GetRewardFlyingDefaultTransform() const {
    // UNWIRED the gameplay button of the HUD's meta panel
    return GetNode();
}

}  // namespace Tidewater
