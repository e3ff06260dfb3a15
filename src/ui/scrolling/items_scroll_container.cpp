/*
 * Slides a row of panels so that one stands in view, and lights its dot. A drag or the timer picks
 * the panel with ChangeTargetItemIndex, and MovePanels then moves the content and sets the dots.
 * Hidden panels stay in the list but are skipped in the choice and left out of the distance. The
 * drag state holds the timer off until the slide after a drag has ended. Each panel needs its dot,
 * from ScrollItem::Init, before MovePanels runs.
 */
#include "ui/scrolling/items_scroll_container.h"

#include "core/commands/flow.h"
#include "core/commands/timed.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/layout.h"

namespace Tidewater {
namespace {

constexpr float kActiveDotScale = 1.75f;
constexpr float kDotSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kHideSeconds = 0.5f;
// Of a panel's width.
constexpr float kTurningDrag = 0.25f;

}  // namespace

REGISTER_COMPONENT(ScrollItemButton);
REGISTER_COMPONENT(ScrollItem);
REGISTER_COMPONENT(ItemsScrollContainer);
REGISTER_COMPONENT(PagesFillViewport);

void ScrollItemButton::Load(const Json& properties) {
    ReadProperty(properties, "activeColor", _activeColor);
    ReadProperty(properties, "deActiveColor", _deActiveColor);
}

void ScrollItemButton::Awake() {
    _buttonImage = &Require<Image>("Dot");
}

void ScrollItemButton::Init(int index, Fn<void(int)> onButtonPressed) {
    Require<Button>().SetOnClick(Bind([index, onButtonPressed] { onButtonPressed(index); }));
    _isActive = false;
    ShowState(false);
}

void ScrollItemButton::ShowState(bool state) {
    _buttonImage->GetNode().SetLocalScale(state ? kActiveDotScale : 1);
    _buttonImage->SetColor(GetColor(state));
}

void ScrollItemButton::SetButtonState(bool state) {
    if (std::exchange(_isActive, state) == state) return;
    // Starts from the full opposite look, so that the tween runs its whole range wherever an
    // earlier one had got to.
    ShowState(!state);
    StartFlow(Tween(Sequence(*this)
                        .Append(Tweens::Scale(_buttonImage->GetNode(), state ? kActiveDotScale : 1, kDotSeconds))
                        .Join(Tweens::Tint(*_buttonImage, GetColor(state), kDotSeconds))));
}

void ScrollItem::Init(int index, Tidewater::ScrollItemButton& scrollItemButton) {
    _index = index;
    _scrollItemButton = scrollItemButton;
}

float ScrollItem::GetPanelWidth() const {
    const auto* element = GetNode().GetComponent<LayoutElement>();
    // A negative preferred width counts as none, and the node's own size is used.
    return element && element->PreferredSize().x >= 0 ? element->PreferredSize().x : GetNode().Size().x;
}

CommandPtr ScrollItem::HideItem() {
    auto* group = GetNode().GetComponent<CanvasGroup>();
    if (!group) group = &GetNode().AddComponent<CanvasGroup>();
    return Consecutive({
        Tween(Tweens::Fade(*group, 0, kHideSeconds)),
        Action(Bind([this, group] {
            // The alpha goes back to 1 once the panel is inactive, so that it can be seen if
            // CheckOfferPanel(false) brings it back.
            CheckOfferPanel(true);
            group->SetAlpha(1);
        })),
    });
}

void ScrollItem::CheckOfferPanel(bool isOfferBought) {
    _scrollItemButton->SetActive(!isOfferBought);
    SetActive(!isOfferBought);
}

void ItemsScrollContainer::Awake() {
    _contentRect = &Require("Content");
    auto& trigger = Require<EventTrigger>("Viewport");
    trigger.DragBegan.Subscribe(Bind(&ItemsScrollContainer::OnDragStart));
    trigger.DragEnded.Subscribe(Bind(&ItemsScrollContainer::OnDragEnd));
}

void ItemsScrollContainer::Init(std::vector<Ref<ScrollItem>> items, float itemChangeDuration) {
    // Pauses the timer of an earlier Init, which matters above all when the new duration is 0 or
    // less and no timer replaces it.
    Dispose();
    _items = std::move(items);
    _currentPanelIndex = _itemChangeTimer = 0;
    _isOnDragState = false;
    _contentRect->SetAnchoredPosition(Vec2(0));
    for (const auto& item : _items) {
        item->GetNode().SetParent(_contentRect);
        item->GetNode().SetLocalScale(1);
    }
    _itemChangeDuration = itemChangeDuration;
    if (itemChangeDuration <= 0) return;
    _autoMoveTimerCommand = std::make_shared<TimerCommand>(Bind(&ItemsScrollContainer::AutoMoveItems), 1);
    _autoMoveTimerCommand->StartCommand();
}

void ItemsScrollContainer::Dispose() {
    if (_autoMoveTimerCommand) _autoMoveTimerCommand->Pause();
}

void ItemsScrollContainer::OnDragStart() {
    if (!std::exchange(_isOnDragState, true)) _positionAtStart = _contentRect->AnchoredPosition().x;
}

void ItemsScrollContainer::OnDragEnd() {
    if (CountActive() > 0) {
        const float dragged = _positionAtStart - _contentRect->AnchoredPosition().x;
        // With panels 400 wide a drag must pass 100 units to turn; after a shorter one the panel
        // slides back.
        if (std::abs(dragged) > kTurningDrag * _items.front()->GetPanelWidth()) {
            ChangeTargetItemIndex(dragged > 0 ? 1 : -1, false);
        }
        // If the current panel has been hidden meanwhile, this looks for an active one after it,
        // and before it only if there was none.
        for (const int direction : {1, -1}) {
            if (!_items[_currentPanelIndex]->IsActive()) ChangeTargetItemIndex(direction, false);
        }
    }
    StartFlow(MovePanels(_currentPanelIndex), Bind([this] { _isOnDragState = false; }));
}

void ItemsScrollContainer::AutoMoveItems() {
    // With fewer than two active panels the timer stops, until Init makes another.
    if (CountActive() < 2) return Dispose();
    if (_isOnDragState) return;
    // With a duration of 5, five calls count up and the sixth turns. A drag holds the count, and
    // MovePanels sets it back to 0.
    if (_itemChangeTimer < _itemChangeDuration) {
        ++_itemChangeTimer;
        return;
    }
    ChangeTargetItemIndex(1, true);
    StartFlow(MovePanels(_currentPanelIndex));
}

void ItemsScrollContainer::ChangeTargetItemIndex(int direction, bool isAutoMove) {
    const int count = _items.size();
    // Only the timer wraps round: from index 3 of 4 panels it gets (4 + 4) % 4 = 0, where a drag
    // stays at the end. Hidden panels are stepped over.
    for (int steps = 1; steps <= count; ++steps) {
        int index = _currentPanelIndex + direction * steps;
        if (isAutoMove) index = (index + count) % count;
        if (index < 0 || index >= count) return;
        if (!_items[index]->IsActive()) continue;
        _currentPanelIndex = index;
        return;
    }
}

int ItemsScrollContainer::CountActive(int before) const {
    return std::count_if(_items.begin(), _items.begin() + before,
                         [](const Ref<ScrollItem>& item) { return item && item->IsActive(); });
}

CommandPtr ItemsScrollContainer::MovePanels(int index) {
    float goal = 0;
    const bool hasChoice = CountActive() >= 2;
    if (hasChoice) {
        _currentPanelIndex = std::clamp<int>(index, 0, _items.size() - 1);
        _itemChangeTimer = 0;
        const float pitch = _items.front()->GetPanelWidth() + _contentRect->Require<RowLayout>().Spacing().x;
        // Counts only the active panels before the target, since hidden ones take no room in the
        // row: a pitch of 420 and index 3, with one of the three before it hidden, give -840.
        goal = -pitch * CountActive(_currentPanelIndex);
    }
    for (int i = 0; i < std::ssize(_items); ++i) {
        // With fewer than two active panels the content goes back to 0, and a lone active one
        // still has its dot lit.
        _items[i]->ScrollItemButton().SetButtonState(hasChoice ? i == _currentPanelIndex : _items[i]->IsActive());
    }
    return Tween(Tweens::AnchoredMoveX(*_contentRect, goal, kSlideSeconds), 1);
}

void PagesFillViewport::Load(const Json& properties) {
    ReadProperty(properties, "inset", _inset);
}

void PagesFillViewport::Arrange(int axis) {
    if (axis != 0) return;
    const float width = GetNode().Size().x - _inset;
    for (Node* page : Require("Content").Children()) {
        auto* element = page->GetComponent<LayoutElement>();
        // GetPanelWidth reads this preferred width, so the carousel's slide distance follows it.
        // Pages already within half a unit of the width are left alone.
        if (!element || std::abs(element->PreferredSize().x - width) < 0.5f) continue;
        element->SetPreferredSize({width, element->PreferredSize().y});
        page->SetSize({width, page->Size().y});
    }
}

}  // namespace Tidewater
