/*
 * Keeps a button in step with the head of a unit queue: it appears when a unit is waiting and goes
 * when none is left. Init, the queue's event and a press all lead to SetButtonView, which reads
 * the queue afresh and either snaps to the new state or hands over to Animate. A running animation
 * is held in _animationCommand and is skipped before another starts. Dispose ends the subscription
 * that Init made.
 */
#include "hud/board/unit_queue_button.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/units/units_queue.h"
#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"

namespace Tidewater {

namespace {
constexpr float kStepSeconds = 0.3f;
}  // namespace

REGISTER_COMPONENT(UnitQueueButton);
REGISTER_COMPONENT(UnitQueueButtonWithCounter);

void UnitQueueButton::Awake() {
    _getUnitButton = &Require<Button>("GetUnitButton");
    _unitImage = &Require<Image>("Unit");
    _layoutElement = &Require<LayoutElement>();
    // The width is read here, before SetWidth first changes it, and serves as the full size from
    // then on.
    _maxWidth = _layoutElement->PreferredSize().x;
}

void UnitQueueButton::Init(IUnitsQueueManager& unitsQueueManager, const IItemViewAssetsManager& itemViewAssetsManager,
                           std::string gameName) {
    _unitsQueueManager = &unitsQueueManager;
    _itemViewAssetsManager = &itemViewAssetsManager;
    _gameName = std::move(gameName);
    unitsQueueManager.OnUnitAdded().Subscribe(Bind(&UnitQueueButton::SetButtonView));
    _getUnitButton->SetOnClick(Bind(&UnitQueueButton::OnButtonPressed));
    SetButtonView();
    // Set after the first SetButtonView, so that the initial state shows without an animation.
    _isInitialized = true;
}

void UnitQueueButton::Dispose() {
    if (_unitsQueueManager) _unitsQueueManager->OnUnitAdded().UnsubscribeAll(*this);
    SkipAnimation();
    _isInitialized = false;
}

void UnitQueueButton::OnButtonPressed() {
    _unitsQueueManager->GenerateUnitFromQueue(_gameName);
    // The subscription is for added units, so a press that takes one away has to refresh the
    // button itself.
    SetButtonView();
}

void UnitQueueButton::SetButtonView() {
    const auto first = _unitsQueueManager->GetFirstUnit(_gameName);
    const bool isAvailable = first.has_value();
    if (first) _unitImage->SetSprite(_itemViewAssetsManager->GetSprite(first->UnitType, first->UnitLevel()));

    const bool isAnimated = _isInitialized && IsActiveSelf() != isAvailable;
    // Two animations at once would fight over the scale, and the older would have the last word on visibility.
    SkipAnimation();
    // Finishing the old animation may already have brought the wanted state. If a hide is running
    // and the queue is still empty, the button is active before the skip and inactive after it,
    // and needs no second hide.
    if (isAnimated && IsActiveSelf() != isAvailable) return Animate(isAvailable);

    // A hide that was skipped to its end has left the button with no size.
    if (isAvailable) SetShape(true);
    SetActive(isAvailable);
}

// Scale and width change one after the other, 0.3 seconds each. With a full width of 120,
// appearing grows the scale to 1 and then the width from 0 to 120; hiding shrinks the scale to 0
// and then the width from 120 to 0.
void UnitQueueButton::Animate(bool isAppearing) {
    SetActive(true);
    SetShape(!isAppearing);
    const float fromWidth = isAppearing ? 0 : _maxWidth;
    const auto sequence =
        Sequence(*this)
            .Append(Tweens::Scale(GetNode(), isAppearing ? 1.f : 0.f, kStepSeconds).SetEase(Ease::InOutSine))
            .Append(Tweens::Value(fromWidth, _maxWidth - fromWidth, kStepSeconds, Bind(&UnitQueueButton::SetWidth))
                        .SetEase(Ease::InOutSine));
    _animationCommand = Consecutive({
        Tween(sequence, 0, "SetButtonView"),
        Action(Bind([this, isAppearing] {
            SetActive(isAppearing);
            _animationCommand = nullptr;
        })),
    });
    StartFlow(_animationCommand);
}

void UnitQueueButton::SkipAnimation() {
    // The local copy keeps the command alive while its closing action clears _animationCommand.
    if (const CommandPtr animation = _animationCommand) animation->TrySkip(kSkipAllLevel, true);
}

void UnitQueueButton::SetShape(bool isFull) {
    SetWidth(isFull ? _maxWidth : 0);
    GetNode().SetLocalScale(isFull ? 1.f : 0.f);
}

void UnitQueueButton::SetWidth(float width) {
    _layoutElement->SetPreferredSize({width, _layoutElement->PreferredSize().y});
}

void UnitQueueButtonWithCounter::Awake() {
    UnitQueueButton::Awake();
    _counterObject = &Require("Counter");
    _countText = &Require<Label>("Counter/Label");
}

// The base class calls this through the virtual method, so the number also follows added units and
// presses.
void UnitQueueButtonWithCounter::SetButtonView() {
    UnitQueueButton::SetButtonView();
    const int count = _unitsQueueManager->GetUnitsCount(_gameName);
    _counterObject->SetActive(count > 1);
    _countText->SetText(ToString(count));
}

}  // namespace Tidewater
