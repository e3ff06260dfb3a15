/*
 * Init connects the shared HUD, reward factory and chat to the scene being opened, and Dispose
 * lets the chat panel go again. Reward targets are chosen by unit type in one place, which serves
 * both the factory's callback and the screen position, so the two agree.
 */
#include "scenes/custom_scene_controller.h"

#include "board/engine/unit_type.h"
#include "economy/levels/progress_bar_item.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "hud/screen/hud_manager.h"
#include "hud/widgets/default_currency_button.h"
#include "platform/render/canvas.h"
#include "platform/scene/template.h"
#include "story/chat/chat_container_item.h"
#include "story/chat/chat_manager.h"
#include "ui/widgets/flow_animation_receiver.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {

void CustomSceneController::Init(GameLocationDataPtr locationData, const CustomSceneServices& services) {
    SceneController::Init(std::move(locationData), services.common);
    // Only pointers are kept, so the HUD and the chat manager must outlive this scene.
    _hudManager = &services.hud;
    _chatManager = &services.chat;
    // The factory gets a function instead of fixed nodes, so a target is looked up when asked for
    // and a derived scene's default is respected.
    services.rewardFactory.SetData(Bind([this](UnitType unitType) { return &GetRewardFlyingTransform(unitType); }),
                                   UiElements().PopupContainer(),
                                   &_hudManager->MetaPanel().DiamondVaultIconButtonTransform());

    const Node& chat = Instantiate("Story/Chat/Chat", &UiElements().ChatContainer());
    _chatManager->SetChatItem(chat.Require<ChatContainerItem>("ChatPanel"),
                              chat.Require<ChatButtonAnimationFactory>("TaskFlights"));
}

void CustomSceneController::Dispose() {
    SceneController::Dispose();
    _chatManager->DisposeChatItem();
}

// Coins and diamonds land on the icon inside their button, a star on the progress bar's own node.
Node& CustomSceneController::GetRewardFlyingTransform(UnitType unitType) const {
    switch (unitType) {
        case UnitType::BronzeCoins: return _hudManager->SoftCurrencyButton().FlowAnimationReceiver().TargetIcon();
        case UnitType::Diamonds: return _hudManager->HardCurrencyButton().FlowAnimationReceiver().TargetIcon();
        case UnitType::Star: return _hudManager->ProgressBarItem().GetNode();
        default: return GetRewardFlyingDefaultTransform();
    }
}

Vec2 CustomSceneController::GetRewardFlyingPosition(UnitType unitType) const {
    return ScreenPosition(GetRewardFlyingTransform(unitType));
}

// A derived scene may override this, as the board's does with its inventory drop point.
Node& CustomSceneController::GetRewardFlyingDefaultTransform() const {
    return _hudManager->MetaPanel().PlayButtonTransform();
}

}  // namespace Tidewater
