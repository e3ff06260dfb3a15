/*
 * Drives the short event's HUD buttons, its board panel, the progress bar and the currency
 * counters of the event's board. Awake finds the child nodes, Init then keeps the managers and
 * subscribes, and from there timers, the units queue and progress changes call the methods that
 * redraw. Those methods use the pointers set in Init without checking them, so Init has to come
 * first. The main button and the panel show the same count of queued event units and follow the
 * activation manager for their visibility.
 */
#include "events/short/short_event_screens.h"

#include <algorithm>
#include <array>

#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "core/view/layout_box.h"
#include "economy/energy/energy_data_manager.h"
#include "events/short/short_event_manager.h"
#include "hud/counters/currency_button.h"
#include "hud/screen/energy_hud_item.h"
#include "hud/widgets/default_currency_button.h"
#include "platform/animation/animator.h"
#include "platform/json/mapper.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "ui/buttons/button_with_properties.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(ShortEventButton);
REGISTER_COMPONENT(ShortEventPanel);
REGISTER_COMPONENT(ShortEventProgressPanel);
REGISTER_COMPONENT(ShortEventCurrencyAnimationItem);
REGISTER_COMPONENT(ShortEventGameplayCurrenciesPanel);

namespace {

int QueuedEventUnits(IUnitsQueueManager& queue) {
    return queue.GetUnitsCount(std::string(MergeGameNameUtil::ShortEvent));
}

}  // namespace

void ShortEventButton::Awake() {
    _button = &Require<Button>("Button");
    _badge = &Require<NotificationUiComponent>("Button/Badge");
    _timerText = &Require<Label>("Timer/Label");
    _parentTransform = &Require("Button/Icon");
    _startingSoonBadge = &Require("SoonBadge");
}

void ShortEventButton::Init(ISoundManager& soundManager, ShortEventManager& shortEventManager,
                            IUnitsQueueManager& unitsQueueManager, ShortEventButtonType type) {
    _shortEventManager = &shortEventManager;
    _unitsQueueManager = &unitsQueueManager;
    // Set before the first refreshes below, which read it to choose the badge, the visibility and
    // the icon.
    _type = type;
    _startingSoonBadge->SetActive(type == ShortEventButtonType::Announce);
    unitsQueueManager.OnUnitAdded().Subscribe(Bind(&ShortEventButton::OnNotificationStateChange));
    unitsQueueManager.OnUnitGenerate().Subscribe(Bind(&ShortEventButton::OnNotificationStateChange));
    OnNotificationStateChange();
    switch (type) {
        case ShortEventButtonType::Announce:
            shortEventManager.AnnouncementManager().Timer().Subscribe(Bind(&ShortEventButton::CheckTimer));
            // An empty handler: the announcement's button opens nothing.
            _button->SetOnClick({});
            break;
        case ShortEventButtonType::Main:
            shortEventManager.ActivationManager().Timer().Subscribe(Bind(&ShortEventButton::CheckTimer));
            // The sound manager is captured by reference, so it must live as long as this click
            // handler.
            _button->SetOnClick(Bind([this, &soundManager] {
                soundManager.PlaySfx(SfxText::ButtonClick);
                StartFlow(_shortEventManager->ShortEventGameplayManager().OpenGameplayPopup());
            }));
            break;
        default: throw std::out_of_range("type");
    }
    // Sets visibility and icon at once instead of at the first tick; the label shows a zero time
    // until the timer reports.
    CheckTimer(TimeSpan::Zero());
}

void ShortEventButton::OnNotificationStateChange() {
    // The announcement counts as having nothing waiting, so its badge gets a zero whatever the
    // queue holds.
    const int waiting = _type == ShortEventButtonType::Main ? QueuedEventUnits(*_unitsQueueManager) : 0;
    _badge->SetNotificationState(waiting > 0, std::to_string(waiting));
}

void ShortEventButton::CheckTimer(TimeSpan timeLeft) {
    _timerText->SetText(TimerUtil::GetTimerText(timeLeft));
    SetIconView();
}

void ShortEventButton::SetIconView() {
    const ShortEventActivationManager& activation = _shortEventManager->ActivationManager();
    const bool isShown =
        _type == ShortEventButtonType::Main ? activation.IsActive() : activation.IsAnnouncementActive();
    GetNode().SetActive(isShown);
    // This runs at every tick, but the icon is made only the first time the button is shown.
    // Without the flag each tick would add another icon.
    if (!isShown || _isInitialized) return;
    // An announced event is described by the remote record, a running one by the stored record, so
    // the two buttons may draw on different assets.
    const ShortEventAssetsData& assets =
        _shortEventManager->GetTargetAssetsData(_type == ShortEventButtonType::Announce);
    _iconSceneObject = &Instantiate(assets.ShortEvenIconSceneObject, _parentTransform);
    _isInitialized = true;
}

void ShortEventButton::Dispose() {
    // Without Init there is nothing to undo, and the pointers used below are unset.
    if (!_shortEventManager) return;
    // The type picks the same timer that Init subscribed to.
    switch (_type) {
        case ShortEventButtonType::Announce:
            _shortEventManager->AnnouncementManager().Timer().Unsubscribe(Bind(&ShortEventButton::CheckTimer));
            break;
        case ShortEventButtonType::Main:
            _shortEventManager->ActivationManager().Timer().Unsubscribe(Bind(&ShortEventButton::CheckTimer));
            break;
        default: throw std::out_of_range("type");
    }
    if (_iconSceneObject) _iconSceneObject->Destroy();
    _iconSceneObject = nullptr;
    _unitsQueueManager->OnUnitAdded().UnsubscribeAll(*this);
    _unitsQueueManager->OnUnitGenerate().UnsubscribeAll(*this);
    // Lets a later Init make a new icon in place of the destroyed one.
    _isInitialized = false;
}

void ShortEventPanel::Awake() {
    _innerButton = &Require<Button>("Button");
    _badge = &Require<NotificationUiComponent>("Button/Badge");
    _timerText = &Require<Label>("Timer/Label");
    // The order of the children matters: SetCurrentAnimator picks one by its place in this list.
    for (Node* child : Require("Button/Animators").Children()) _animatorControllers.push_back(child);
}

void ShortEventPanel::Init(ShortEventManager& shortEventManager, IUnitsQueueManager& unitsQueueManager) {
    _shortEventManager = &shortEventManager;
    _unitsQueueManager = &unitsQueueManager;
    _innerButton->SetOnClick(
        Bind([this] { StartFlow(_shortEventManager->ShortEventGameplayManager().OpenGameplayPopup()); }));
    SetCurrentAnimator(shortEventManager.GetTargetAssetsData(false).Index);
    GetNode().SetActive(shortEventManager.IsActive());
    shortEventManager.ActivationManager().Timer().Subscribe(Bind(&ShortEventPanel::CheckTimer));
    CheckTimer(TimeSpan::Zero());
    unitsQueueManager.OnUnitAdded().Subscribe(Bind(&ShortEventPanel::OnNotificationStateChange));
    unitsQueueManager.OnUnitGenerate().Subscribe(Bind(&ShortEventPanel::OnNotificationStateChange));
    OnNotificationStateChange();
}

// Shows one animator node and hides the rest. The index counts from 1, so 3 picks position 2; zero
// or a negative index picks the first, and so does an index past the end. With no nodes at all the
// method leaves without an animator.
void ShortEventPanel::SetCurrentAnimator(int index) {
    for (Node* node : _animatorControllers) node->SetActive(false);
    const size_t position = static_cast<size_t>(std::max(1, index) - 1);
    Node* chosen = position < _animatorControllers.size() ? _animatorControllers[position]
                   : _animatorControllers.empty()         ? nullptr
                                                          : _animatorControllers.front();
    if (!chosen) return;
    chosen->SetActive(true);
    _animatorController = chosen->GetComponent<Animator>();
}

void ShortEventPanel::CheckTimer(TimeSpan timeLeft) {
    _timerText->SetText(TimerUtil::GetTimerText(timeLeft));
    // Checked at each tick, so the panel follows the end of the event without another Init.
    GetNode().SetActive(_shortEventManager->IsActive());
}

void ShortEventPanel::OnNotificationStateChange() {
    const int waiting = QueuedEventUnits(*_unitsQueueManager);
    _badge->SetNotificationState(waiting > 0, std::to_string(waiting));
}

void ShortEventPanel::Dispose() {
    if (!_shortEventManager) return;
    _shortEventManager->ActivationManager().Timer().Unsubscribe(Bind(&ShortEventPanel::CheckTimer));
    _unitsQueueManager->OnUnitAdded().UnsubscribeAll(*this);
    _unitsQueueManager->OnUnitGenerate().UnsubscribeAll(*this);
}

// The trigger is set one frame after the flow starts. No step waits for the animation itself, so
// the command doesn't last as long as the animation.
CommandPtr ShortEventPanel::PlayOnItemCollect() {
    return Consecutive({OneFrame(), Action(Bind([this] {
                            if (_animatorController) _animatorController->SetTrigger("Collect");
                        }))});
}

void ShortEventProgressPanel::Awake() {
    _progressBarImage = &Require<Image>("Bar/Fill");
    for (Image* item : Require("Items").GetComponentsInChildren<Image>()) {
        // The search also returns images nested inside an item. Only direct children are kept, so
        // that position level - 1 is the item of that level.
        if (item->GetNode().Parent() == &Require("Items")) _progressItems.push_back(item);
    }
}

void ShortEventProgressPanel::Init(IShortEventProgressManager& progressManager) {
    _shortEventProgressManager = &progressManager;
    _parentLayoutBox = _progressBarImage->GetNode().Parent();
    // A zero duration puts the bar in place without a tween when the panel is set up.
    FillProgress(0);
    progressManager.OnProgressLevelChanged().Subscribe(Bind(&ShortEventProgressPanel::CheckProgressView));
}

void ShortEventProgressPanel::FillProgress(float duration) {
    const int level = _shortEventProgressManager->ProgressLevel();
    const int count = static_cast<int>(_progressItems.size());
    // Keeps the item lookups below within the list; a level beyond the pictures leaves bar and
    // colours as they were.
    if (level < 0 || level > count) return;
    // The bar reaches the middle of the highest item found; its right end stays that far from the track's.
    const float width = _parentLayoutBox->Size().x;
    // This is the gap between the bar's right end and the track's, so the full width means an
    // empty bar, as at level 0.
    float right = width;
    if (level > 0) {
        // Brings the items to their laid-out places before they are measured.
        RebuildLayout(GetNode());
        const Node& item = _progressItems[level - 1]->GetNode();
        const Node& track = *_parentLayoutBox;
        // Summed up from local places: the panel may be scaled to nothing while the board opens.
        const auto inPanel = [this](const Node& node, float x) {
            // Climbs to the panel but leaves out the panel's own scale. For example, x = 10 in a
            // node of scale 2 placed at 30 becomes 50, and a parent of scale 1 placed at 100 makes
            // it 150.
            for (const Node* at = &node; at && at != &GetNode(); at = at->Parent()) {
                x = x * at->LocalScale().x + at->LocalPosition().x;
            }
            return x;
        };
        // With a track 400 wide starting at 50 and an item centred at 150, the reach is 100 and
        // the right offset 300. The clamp keeps the bar's end inside the track.
        const float reach = inPanel(item, item.LocalRect().Center().x) - inPanel(track, track.LocalRect().min.x);
        right = std::clamp(width - reach, 0.f, width);
    }
    Node& bar = _progressBarImage->GetNode();
    // The present offset, taken from the widths: a bar of 60 in a track of 400 starts the tween at
    // 340. This counts on the bar beginning at the track's left edge.
    const float from = _parentLayoutBox->Size().x - bar.Size().x;
    // Lights the items up to the level and leaves higher ones alone. In the animated case it runs
    // after the tween, so a new item lights up when the bar has reached it.
    const Callback colour = Bind([this, level] {
        for (int i = 0; i < level; ++i) {
            _progressItems[i]->SetColor(Color(1, 1, 1, 1));
            _progressItems[i]->SetGrey(false);
        }
    });
    if (duration <= 0) {
        CustomLayoutBoxExtensions::SetRightOffset(bar, right);
        colour();
        return;
    }
    StartFlow(Consecutive({
        Tween(Tweens::Value(from, right, duration, Bind([this](float value) {
                                CustomLayoutBoxExtensions::SetRightOffset(_progressBarImage->GetNode(), value);
                            })),
              0, "FillProgress"),
        Action(colour),
    }));
}

// The level passed in is not needed, since FillProgress reads it from the manager.
void ShortEventProgressPanel::CheckProgressView(int) {
    FillProgress(0.5f);
}

void ShortEventProgressPanel::Dispose() {
    if (_shortEventProgressManager) _shortEventProgressManager->OnProgressLevelChanged().UnsubscribeAll(*this);
}

void ShortEventCurrencyAnimationItem::Init(Node& container, float buttonsUpperPositionY) {
    _containerTransform = &container;
    _buttonsUpperPositionY = buttonsUpperPositionY;
}

void ShortEventCurrencyAnimationItem::MoveButtonToCollect() {
    // A new collect during a running one replaces it; otherwise two tweens would pull the same
    // node to different heights.
    if (_sequence) _sequence->CancelCommand();
    Node& node = GetNode();
    // Takes 0.7 s to the container's height, rests 1.5 s and takes 0.89 s back. The way there aims
    // at the container's Position, the way back at a height local to the node's parent.
    _sequence = StartFlow(Consecutive({
        Tween(Tweens::MoveY(node, _containerTransform->Position().y, 0.7f)),
        Delay(1.5f),
        Tween(Tweens::LocalMoveY(node, _buttonsUpperPositionY, 0.89f)),
    }));
}

void ShortEventGameplayCurrenciesPanel::Load(const Json& properties) {
    ReadProperty(properties, "buttonsUpperPositionY", ButtonsUpperPositionY);
}

void ShortEventGameplayCurrenciesPanel::Awake() {
    _containerTransform = &Require("Container");
    _softCurrencyButton = &Require<DefaultCurrencyButton>("SoftCurrencyButton");
    _hardCurrencyButton = &Require<DefaultCurrencyButton>("HardCurrencyButton");
    _energyHudItem = &Require<Tidewater::EnergyHudItem>("Energy");
    // The order is soft currency, hard currency, energy. MoveButtonToCollect and
    // StandWhereTheHudsCountersRest both rely on it.
    _animationItems = {&Require<ShortEventCurrencyAnimationItem>("SoftCurrencyButton"),
                       &Require<ShortEventCurrencyAnimationItem>("HardCurrencyButton"),
                       &Require<ShortEventCurrencyAnimationItem>("Energy")};
}

void ShortEventGameplayCurrenciesPanel::Init(const ICurrenciesManager& currenciesManager,
                                             const EnergyDataManager& energyDataManager,
                                             const ICombinedMarketManager& combinedMarketManager,
                                             CounterPlace hudCounterPlace) {
    _hudCounterPlace = std::move(hudCounterPlace);
    _hardCurrencyButton->Init(currenciesManager, combinedMarketManager, CurrencyType::HardCurrency, Bind([] {}));
    _softCurrencyButton->Init(currenciesManager, combinedMarketManager, CurrencyType::SoftCurrency, Bind([] {}));
    _energyHudItem->Init(energyDataManager, Bind([] {}));
    for (ShortEventCurrencyAnimationItem* item : _animationItems) {
        Node& node = item->GetNode();
        // Starts each counter at the height its animation later returns to.
        node.SetLocalPosition(Vec3(node.LocalPosition().x, ButtonsUpperPositionY, 0));
        item->Init(*_containerTransform, ButtonsUpperPositionY);
    }
}

void ShortEventGameplayCurrenciesPanel::MoveButtonToCollect(UnitType type) {
    // Comes first because it can move the container, whose height the animation takes as its
    // target.
    StandWhereTheHudsCountersRest();
    // Any type other than energy and diamonds moves the soft currency counter.
    const size_t index = type == UnitType::Energy ? 2 : type == UnitType::Diamonds ? 1 : 0;
    _animationItems[index]->MoveButtonToCollect();
}

// The board's canvas keeps its height while a taller screen shows more around it, and the HUD's counters spread out
// on a wider one: their places are taken afresh each time.
void ShortEventGameplayCurrenciesPanel::StandWhereTheHudsCountersRest() const {
    if (!_hudCounterPlace) return;
    // Listed in the order of _animationItems, since one index serves both.
    const std::array types{UnitType::BronzeCoins, UnitType::Diamonds, UnitType::Energy};
    for (size_t i = 0; i < _animationItems.size(); ++i) {
        const Rect place = _hudCounterPlace(types[i]);
        // A counter without a place on the HUD keeps its position and size.
        if (place.IsEmpty()) continue;
        Node& node = _animationItems[i]->GetNode();
        const Node& parent = *node.Parent();
        const Vec2 origin = ScreenToLocal(parent, Vec2(0));
        // The local length of one screen pixel on each axis, found by mapping two points a pixel
        // apart. The absolute value is needed where an axis runs the other way.
        const Vec2 perPixel = glm::abs(ScreenToLocal(parent, Vec2(1)) - origin);
        const Vec2 size = place.Size() * perPixel;
        // The height is matched by scale and the width by size. At 2 local units a pixel, a place
        // of 100 by 40 pixels is 200 by 80; a node 100 high gets scale 0.8 and width 250, which
        // shows as 200.
        const float scale = size.y / node.Size().y;
        node.SetLocalScale(scale);
        node.SetSize({size.x / scale, node.Size().y});
        // Measured after scale and size are set, because both move the node's left edge on the
        // screen. Only x is corrected, so a running vertical move is not disturbed.
        const float shift = (place.min.x - ScreenRect(node).min.x) * perPixel.x;
        node.SetLocalPosition(Vec2(node.LocalPosition().x + shift, node.LocalPosition().y));
        if (i == 0) {
            // The soft currency counter alone sets the resting height that all three counters move
            // to.
            SetScreenPosition(*_containerTransform, {ScreenPosition(*_containerTransform).x, place.Center().y});
        }
    }
}

// Joins the counter's x with the container's y, so the target is where the counter comes to rest,
// even while it is still on its way. Types without a counter get x = 0.
Vec2 ShortEventGameplayCurrenciesPanel::GetFlyingPosition(UnitType type) const {
    StandWhereTheHudsCountersRest();
    const float y = _containerTransform->Position().y;
    switch (type) {
        case UnitType::Energy: return {_energyHudItem->GetNode().Position().x, y};
        case UnitType::Diamonds: return {_hardCurrencyButton->GetNode().Position().x, y};
        case UnitType::BronzeCoins: return {_softCurrencyButton->GetNode().Position().x, y};
        default: return {0, y};
    }
}

void ShortEventGameplayCurrenciesPanel::Dispose() {
    // The pointer is null until Awake has run.
    if (_energyHudItem) _energyHudItem->Dispose();
}

}  // namespace Tidewater
