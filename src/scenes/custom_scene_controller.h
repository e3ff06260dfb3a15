// What every location of this game has: the HUD, a chat panel, and the places where flying rewards land.
#pragma once

#include "board/engine/unit_type.h"
#include "locations/scene_controller.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class HudManager;
class ChatManager;

struct CustomSceneServices {
    SceneServices common;
    HudManager& hud;
    CollectableItemAnimationUiFactory& rewardFactory;
    ChatManager& chat;
};

class CustomSceneController : public SceneController {
public:
    Node& GetRewardFlyingTransform(UnitType unitType) const;
    // On the screen.
    Vec2 GetRewardFlyingPosition(UnitType unitType) const;

protected:
    void Init(GameLocationDataPtr locationData, const CustomSceneServices& services);
    void Dispose() override;
    // For everything but coins, crystals and stars.
    virtual Node& GetRewardFlyingDefaultTransform() const;

    HudManager& Hud() const { return *_hudManager; }
    ChatManager& Chat() const { return *_chatManager; }

private:
    HudManager* _hudManager = nullptr;
    ChatManager* _chatManager = nullptr;
};

}  // namespace Tidewater
