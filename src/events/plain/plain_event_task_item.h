// One delivery task of the plain event in the board's task strip, template "Events/PlainEventTaskItem": the units it
// asks for with their counts, its experience and first reward, and the claim button once everything is at hand.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "tasks/items/task_item.h"
#include "tasks/items/task_visual_base_item.h"
#include "ui/widgets/view_list.h"

namespace Tidewater {

class PlainEventTaskItem final : public TaskVisualBaseItem {
public:
    struct Extras {
        // How many of them the player holds.
        Fn<int(const ElementItemCountingServerData&)> getItemCount;
        // With the unit type and its zero-based level.
        Fn<void(UnitType, int)> openInfoPopup;
        // With the screen point that the vault's crystal flies from.
        Fn<void(Vec2)> tryShowDiamondVaultAnimation;
    };

    void Init(Setup setup, Extras extras);
    void Dispose() override;
    void CheckState() override;
    void UpdateView() override;

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void OnButtonPressed() override;

    std::optional<Extras> _extras;
    ViewList<TaskItem> _taskItems;
    // When set, the item is this wide plus the width of its units.
    float _widthWithoutElements = 0;
};

}  // namespace Tidewater
