/*
 * Points a hand along a list and completes when the player's first drag of it ends, which it
 * learns by taking over the list's OnDragEnd.
 */
#include "tutorials/steps/list_swipe_step.h"

#include "guidance/tutorial_hand.h"
#include "platform/render/canvas.h"
#include "ui/scrolling/fixed_item_scroll_view.h"

namespace Tidewater {

REGISTER_COMPONENT(FixedItemScrollTutorialStep);

void FixedItemScrollTutorialStep::Init(FixedItemScrollTutorialStepData data) {
    _data = std::move(data);
    SetActive(false);
}

void FixedItemScrollTutorialStep::Started() {
    // Without a list there is no drag to wait for, so the step ends at once.
    if (!_data.ScrollView) return Finish();
    _data.ScrollView->OnDragEnd = Bind([this, others = _data.ScrollView->OnDragEnd] {
        _data.ScrollView->OnDragEnd = others;
        others();
        Finish();
    });
    SetActive(true);
    auto& hand = Require<TutorialHandController>("Hand");
    const Vec2 from = ScreenPosition(_data.ScrollView->GetNode());
    hand.SetActive(true);
    // The swipe is scaled with the canvas: at a factor of 1.5 it covers 300 instead of 200.
    hand.PointTo(from, from + Vec2(DragSideUtil::GetDragVector(_data.DragSide)) * 200.f * Canvas::ScaleFactor(), 1.5f,
                 0);
}

void FixedItemScrollTutorialStep::Finish() {
    Node& node = GetNode();
    Complete();
    node.Destroy();
}

}  // namespace Tidewater
