// The small views that the task screens are made of.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Tidewater {

class UnitCountingItem;

// One required element with its count, template "Tasks/TaskItem".
class TaskItem final : public Component {
public:
    void Init(const ElementItemCountingServerData& element, Sprite unitSprite, Callback onInfoPressed, int currentCount,
              bool isCompleted);
    void CheckView(int currentCount, bool isCompleted);
    void Dispose();

    const ElementItemCountingServerData& TaskData() const { return _taskData; }

private:
    void Load(const Json& properties) override;
    void Awake() override;

    UnitCountingItem* _unitCountingItem = nullptr;
    // While the element is short, and once it is there. It may be empty.
    std::vector<Sprite> _taskStateSprites;
    ElementItemCountingServerData _taskData;
};

// The level that a task asks for.
class TaskLevelItem final : public Component {
public:
    void Init(int level);
    void Dispose() { SetActive(false); }
};

class XpRewardItem final : public Component {
public:
    void Init(int xpCount);
    void Dispose() { SetActive(false); }

    // The zero-based level of the largest star that is worth no more than that, or else of the smallest.
    static int GetStarLevel(int xpCount);
};

// A unit that is about to be taken from the inventory.
class InventoriedItem final : public Component {
public:
    void Init(Sprite unitSprite);
    void Dispose() { SetActive(false); }
};

}  // namespace Tidewater
