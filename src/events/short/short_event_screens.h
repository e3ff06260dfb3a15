// The short event's views: the garden's event and announce buttons, the board HUD's event panel, and the progress
// bar and currency buttons of the event's board. Every countdown shows its two highest units; every badge counts the
// event's queue.
#pragma once

#include "board/engine/elements/currency_type.h"
#include "board/engine/unit_type.h"
#include "core/commands/command.h"
#include "events/short/short_event_assets.h"
#include "platform/runtime/date_time.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Image;
class Label;
class Node;
class Animator;
}  // namespace Platform

namespace Tidewater {

class DefaultCurrencyButton;
class EnergyDataManager;
class EnergyHudItem;
class ICombinedMarketManager;
class ICurrenciesManager;
class IShortEventProgressManager;
class IUnitsQueueManager;
class ISoundManager;
class NotificationUiComponent;
class ShortEventManager;

NAMED_ENUM(ShortEventButtonType, Main = 0, Announce = 1)

class ShortEventButton final : public Component {
public:
    void Init(ISoundManager& soundManager, ShortEventManager& shortEventManager, IUnitsQueueManager& unitsQueueManager,
              ShortEventButtonType type);
    void Dispose();

private:
    void Awake() override;
    void OnNotificationStateChange();
    void CheckTimer(TimeSpan timeLeft);
    void SetIconView();

    Button* _button = nullptr;
    NotificationUiComponent* _badge = nullptr;
    Label* _timerText = nullptr;
    Node* _parentTransform = nullptr;
    Node* _startingSoonBadge = nullptr;
    ShortEventManager* _shortEventManager = nullptr;
    IUnitsQueueManager* _unitsQueueManager = nullptr;
    ShortEventButtonType _type = ShortEventButtonType::Main;
    Node* _iconSceneObject = nullptr;
    bool _isInitialized = false;
};

class ShortEventPanel final : public Component {
public:
    void Init(ShortEventManager& shortEventManager, IUnitsQueueManager& unitsQueueManager);
    void Dispose();
    // The item has landed.
    CommandPtr PlayOnItemCollect();

private:
    void Awake() override;
    void CheckTimer(TimeSpan timeLeft);
    void OnNotificationStateChange();
    void SetCurrentAnimator(int index);

    Button* _innerButton = nullptr;
    NotificationUiComponent* _badge = nullptr;
    Label* _timerText = nullptr;
    std::vector<Node*> _animatorControllers;
    Animator* _animatorController = nullptr;
    ShortEventManager* _shortEventManager = nullptr;
    IUnitsQueueManager* _unitsQueueManager = nullptr;
};

class ShortEventProgressPanel final : public Component {
public:
    void Init(IShortEventProgressManager& progressManager);
    void Dispose();

private:
    void Awake() override;
    void FillProgress(float duration);
    void CheckProgressView(int level);

    Image* _progressBarImage = nullptr;
    Node* _parentLayoutBox = nullptr;
    std::vector<Image*> _progressItems;
    IShortEventProgressManager* _shortEventProgressManager = nullptr;
};

// Slides a currency button into view while what it counts flies in.
class ShortEventCurrencyAnimationItem final : public Component {
public:
    void Init(Node& container, float buttonsUpperPositionY);
    void MoveButtonToCollect();

private:
    Node* _containerTransform = nullptr;
    float _buttonsUpperPositionY = 0;
    CommandPtr _sequence;
};

class ShortEventGameplayCurrenciesPanel final : public Component {
public:
    // Where the HUD's counter of energy, diamonds or coins stands when it rests, in screen pixels: the panel's
    // counters come down to the same place, at the same size, whatever the screen's shape.
    using CounterPlace = Fn<Rect(UnitType)>;

    void Init(const ICurrenciesManager& currenciesManager, const EnergyDataManager& energyDataManager,
              const ICombinedMarketManager& combinedMarketManager, CounterPlace hudCounterPlace = {});
    void MoveButtonToCollect(UnitType type);
    void Dispose();
    // Where a collected unit of that type flies, in the world.
    Vec2 GetFlyingPosition(UnitType type) const;

    DefaultCurrencyButton& HardCurrencyButton() const { return *_hardCurrencyButton; }
    DefaultCurrencyButton& SoftCurrencyButton() const { return *_softCurrencyButton; }
    Tidewater::EnergyHudItem& EnergyHudItem() const { return *_energyHudItem; }
    Node& ContainerTransform() const { return *_containerTransform; }

    // Above the top of the screen, out of view; the template may say otherwise.
    float ButtonsUpperPositionY = 960;

private:
    void Awake() override;
    void Load(const Json& properties) override;
    void StandWhereTheHudsCountersRest() const;

    DefaultCurrencyButton* _hardCurrencyButton = nullptr;
    DefaultCurrencyButton* _softCurrencyButton = nullptr;
    Tidewater::EnergyHudItem* _energyHudItem = nullptr;
    Node* _containerTransform = nullptr;
    std::vector<ShortEventCurrencyAnimationItem*> _animationItems;
    CounterPlace _hudCounterPlace;
};

}  // namespace Tidewater
