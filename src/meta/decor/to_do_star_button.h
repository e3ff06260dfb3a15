// The star over a decor whose task is open. The to-do list decides what it shows.
#pragma once

#include <map>

#include "core/commands/command.h"
#include "locations/estate/decor_state.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
}  // namespace Platform

namespace Tidewater {

class IHudVisibilityManager;
class ISoundManager;
class ITodoListDataManager;

NAMED_ENUM(StarBackgroundTypes, Main = 0, Side, Disabled)

// The squash of a button that floats over a decor.
void PlayDecorButtonClickAnimation(Node& button);

class ToDoStarButton final : public Component {
public:
    void Init(ISoundManager& sound, DecorPackPtr pack, const ITodoListDataManager& todoListData, Callback onPressed,
              const Sprite& taskIconSprite, bool isMainTask);

    const DecorPackPtr& DecorInformationPack() const { return _pack; }
    Button& StarButton() const { return *_starButton; }
    // The mark of a task that can be claimed.
    Node& NotificationIcon() const { return *_notificationIcon; }

    CommandPtr ChangeView(bool isQuestInProcess, bool isTaskValidForClaim, float duration,
                          bool isDisabledButton = false);
    void ChangeInteractableState(bool isInteractable);
    // From then on the star fades out while the HUD draws over it or the screen's edge cuts it, and back in after.
    void KeepClearOf(const IHudVisibilityManager* hud);

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void LateUpdate() override;

    void SetLook(const Sprite& icon, StarBackgroundTypes background);
    void TryPlayAppearSound();
    CommandPtr GetAppearCommand(float duration);
    CommandPtr GetDisappearCommand(bool isImmediate);

    std::map<MetaSceneServerDataItemType, Sprite> _starIconsData;
    std::map<StarBackgroundTypes, Sprite> _starBackGroundsData;
    Button* _starButton = nullptr;
    Node* _notificationIcon = nullptr;
    Image* _iconImage = nullptr;
    Image* _backgroundImage = nullptr;
    TweenHandle _disappearance;
    const IHudVisibilityManager* _hud = nullptr;
    CanvasGroup* _clearance = nullptr;
    TweenHandle _clearanceFade;
    bool _isCovered = false;
    int _framesToCheck = 0;

    ISoundManager* _sound = nullptr;
    const ITodoListDataManager* _todoListData = nullptr;
    DecorPackPtr _pack;
    bool _isQuestInProcess = false;
    bool _isTaskValidForClaim = false;
    bool _isTaskNotStarted = false;
    bool _isAppear = false;
};

}  // namespace Tidewater
