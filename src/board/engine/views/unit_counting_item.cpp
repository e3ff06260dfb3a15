/*
 * Fills a unit's picture, its click action and its count. Init shows the item but writes no count,
 * so the caller follows it with UpdateTaskCountText, which the second class overrides to show
 * progress towards a goal.
 */
#include "board/engine/views/unit_counting_item.h"

#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(UnitCountingBaseItem);
REGISTER_COMPONENT(UnitCountingItem);

void UnitCountingBaseItem::Awake() {
    _taskUnitImage = &Require<Image>("Icon");
    _taskCountText = &Require<Label>("Count");
    _infoButton = &Require<Button>("InfoButton");
}

void UnitCountingBaseItem::Init(Sprite unitSprite, Callback onInfoPressed) {
    _taskUnitImage->SetSprite(std::move(unitSprite));
    _infoButton->SetOnClick(std::move(onInfoPressed));
    SetActive(true);
}

void UnitCountingBaseItem::UpdateTaskCountText(int currentCount) {
    _taskCountText->SetText(ToString(currentCount));
}

void UnitCountingItem::Init(const ElementItemCountingServerData& countingData, Sprite unitSprite,
                            Callback onInfoPressed) {
    // A copy, kept because UpdateTaskCountText reads the needed number from it later; Init must
    // therefore come first.
    _countingData = countingData;
    UnitCountingBaseItem::Init(std::move(unitSprite), std::move(onInfoPressed));
}

void UnitCountingItem::UpdateTaskCountText(int currentCount) {
    const int needed = _countingData.UnitCount;
    // With 5 needed, a count of 7 reads "5/5".
    _taskCountText->SetText(Format("{0}/{1}", std::min(currentCount, needed), needed));
}

}  // namespace Tidewater
