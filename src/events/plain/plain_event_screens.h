// The plain event's views on the board HUD: the event button, with its countdown, the next reward, a bar, the
// mascot and a badge; and, on the main board, the panel of the event's delivery tasks.
#pragma once

#include <vector>

#include "core/commands/command.h"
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
    float _shownFraction = 0;
    CommandPtr _progressTween;
};

class PlainEventTasksPanel final : public Component {
public:
    void Init(ISoundManager& soundManager, PlainEventManager& plainEventManager,
              const IItemViewAssetsManager& itemViews, IElementInfoManager& elementInfo);
    void UpdateItemsView();
    void Dispose();
    bool IsAvailable() const;

private:
    void Awake() override;
    CommandPtr Refresh(std::vector<const PlainEventTasksServerData*> tasks, bool isImmediate);
    Node& ItemFor(const PlainEventTasksServerData& task);
    void SetUpItem(Node& item, const PlainEventTasksServerData& task);
    void UpdateItem(Node& item, const PlainEventTasksServerData& task);
    void Sort();

    ISoundManager* _sound = nullptr;
    PlainEventManager* _plainEventManager = nullptr;
    const IItemViewAssetsManager* _itemViews = nullptr;
    IElementInfoManager* _elementInfo = nullptr;
    Node* _content = nullptr;
    // The id of the task each item shows; empty for an item that is free.
    std::vector<std::pair<Node*, std::string>> _items;
    bool _isItemsSetting = false;
    bool _isInitialized = false;
};

}  // namespace Tidewater
