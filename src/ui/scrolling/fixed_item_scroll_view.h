// A scroll view that settles on one of the content's children after every drag. The content is anchored at the
// viewport's centre.
#pragma once

#include "core/events/updating_value.h"
#include "platform/tween/tween.h"
#include "platform/widgets/scroll_view.h"

namespace Tidewater {

class FixedItemScrollView final : public ScrollView {
public:
    Callback OnDragEnd;
    UpdatingValue<Ref<Node>> NearestElement;

    // Forced, it jumps there.
    void MoveToNearestElementItem(bool isForce);

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void Awake() override;
    Vec2 OffsetFromCenter(const Node& item) const;

    TweenHandle _autoMoveSequence;
};

}  // namespace Tidewater
