// The plain event's views on the board HUD: the event button, with its countdown, the next reward, a bar, the
// mascot and a badge; and, on the main board, the panel of the event's delivery tasks.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/commands/command.h"
#include "offers/content/currency_offer_item.h"
#include "platform/runtime/date_time.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
class Image;
class Label;
class Node;
}  // namespace Platform

namespace Tidewater {

class IElementInfoManager;
class IItemViewAssetsManager;
class ISoundManager;
class NotificationUiComponent;
class PlainEventManager;
class PlainEventTaskItem;
struct PlainEventTasksServerData;

class PlainEventButton final : public Component {
public:
    void Init(ISoundManager& soundManager, PlainEventManager& plainEventManager,
              const IItemViewAssetsManager& itemViews);
    void Dispose();

private:
    void Awake() override;
    void OnTimerTick(TimeSpan timeLeft);
    void SetRewardView();
    void SetProgressView();
    void OnLevelChanged();
    void SetNotificationState();
    void PlayMascot(bool isHappy);

    PlainEventManager* _plainEventManager = nullptr;
    const IItemViewAssetsManager* _itemViews = nullptr;
    Label* _timerText = nullptr;
    Image* _progressImage = nullptr;
    Image* _rewardImage = nullptr;
    NotificationUiComponent* _badge = nullptr;
    Animator* _mascot = nullptr;
    Node* _levelUpParticles = nullptr;
    CurrencySpritesContainer _currencySprites;
    float _shownFraction = 0;
    CommandPtr _progressTween;
};

class PlainEventTasksPanel final : public Component {
public:
    struct Services {
        ISoundManager& sound;
        PlainEventManager& plainEventManager;
        const IItemViewAssetsManager& itemViews;
        IElementInfoManager& elementInfo;
        // With the screen point of a claim button.
        Fn<void(Vec2)> tryShowDiamondVaultAnimation;
    };

    void Init(Services services);
    void UpdateItemsView();
    void Dispose();
    bool IsAvailable() const;

private:
    // An item, and the row it shows while it is set up.
    struct Shown {
        PlainEventTaskItem* item;
        std::shared_ptr<const PlainEventTasksServerData> task;
    };

    void Awake() override;
    CommandPtr Refresh(std::vector<const PlainEventTasksServerData*> rows, bool isImmediate);
    // The item, and whether it showed the task already.
    std::pair<PlainEventTaskItem*, bool> ItemFor(const std::shared_ptr<const PlainEventTasksServerData>& task);
    void SetUpItem(PlainEventTaskItem& item, const PlainEventTasksServerData& task);
    void Sort();

    std::optional<Services> _services;
    PlainEventManager* _plainEventManager = nullptr;
    Node* _content = nullptr;
    // In the order they were made.
    std::vector<Shown> _items;
    bool _isItemsSetting = false;
    bool _isInitialized = false;
};

}  // namespace Tidewater
