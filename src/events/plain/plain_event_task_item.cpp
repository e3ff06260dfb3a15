/*
 * Shows one delivery task: a TaskItem for each unit asked for, over the state that
 * TaskVisualBaseItem handles. CheckState fills the unit views and fits the width, UpdateView only
 * renews counts and button, and both reach the player's holdings and the popups through the
 * callbacks in _extras, so Init has to come before either.
 */
#include "events/plain/plain_event_task_item.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "platform/render/canvas.h"
#include "platform/scene/properties.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"

namespace Tidewater {

REGISTER_COMPONENT(PlainEventTaskItem);

void PlainEventTaskItem::Load(const Json& properties) {
    TaskVisualBaseItem::Load(properties);
    ReadProperty(properties, "widthWithoutElements", _widthWithoutElements);
}

void PlainEventTaskItem::Awake() {
    TaskVisualBaseItem::Awake();
    _taskItems = {"Tasks/TaskItem", Require("Elements")};
}

void PlainEventTaskItem::Init(Setup setup, Extras extras) {
    // Stored before the base's Init, so that a CheckState or UpdateView run from there finds the
    // callbacks.
    _extras.emplace(std::move(extras));
    TaskVisualBaseItem::Init(std::move(setup));
}

void PlainEventTaskItem::CheckState() {
    size_t index = 0;
    for (const ElementItemCountingServerData& element : TaskData().TaskItemsData.ElementItems) {
        _taskItems.At(index++).Init(
            element, _setup->itemViews.GetSprite(element.UnitType, element.UnitLevel()),
            Bind([this, element] { _extras->openInfoPopup(element.UnitType, element.UnitLevel()); }),
            _extras->getItemCount(element), _setup->isTaskCompleted);
    }
    // The layout is rebuilt first because the width of "Elements" depends on the units just set.
    // With 120 set here and units 80 wide, the item and its box become 200 wide; the height stays.
    if (_widthWithoutElements > 0) {
        Node& elements = _viewLayoutBox->Require("Elements");
        RebuildLayout(elements);
        const Vec2 size(_widthWithoutElements + elements.Size().x, GetNode().Size().y);
        GetNode().SetSize(size);
        _viewLayoutBox->SetSize(size);
    }
    TaskVisualBaseItem::CheckState();
}

void PlainEventTaskItem::UpdateView() {
    for (TaskItem* item : _taskItems) {
        if (item->IsActiveSelf()) item->CheckView(_extras->getItemCount(item->TaskData()), _setup->isTaskCompleted);
    }
    // The base goes first, since the visibility of "Rewards" is read from the button as that
    // update leaves it.
    TaskVisualBaseItem::UpdateView();
    // As on the to-do cards, the button that gives the units takes the rewards' place.
    _viewLayoutBox->Require("Rewards").SetActive(!InteractionButton().IsActiveSelf());
}

void PlainEventTaskItem::OnButtonPressed() {
    _extras->tryShowDiamondVaultAnimation(ScreenPosition(InteractionButton().GetNode()));
}

void PlainEventTaskItem::Dispose() {
    for (TaskItem* item : _taskItems) item->Dispose();
    TaskVisualBaseItem::Dispose();
}

}  // namespace Tidewater
