/*
 * Fills the small task views with the values they are given and then shows them. A TaskItem can be
 * refreshed through CheckView as the count changes, but only after Init has stored its element.
 */
#include "tasks/items/task_item.h"

#include "board/engine/units/collectable_rewards.h"
#include "board/engine/views/unit_counting_item.h"
#include "platform/render/image.h"
#include "platform/render/sprite_json.h"
#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"

namespace Tidewater {
namespace {

constexpr int kTopStarLevel = 4;

}

REGISTER_COMPONENT(TaskItem);
REGISTER_COMPONENT(TaskLevelItem);
REGISTER_COMPONENT(XpRewardItem);
REGISTER_COMPONENT(InventoriedItem);

void TaskItem::Load(const Json& properties) {
    ReadProperty(properties, "stateSprites", _taskStateSprites);
}

void TaskItem::Awake() {
    _unitCountingItem = &Require<UnitCountingItem>("Unit");
}

void TaskItem::Init(const ElementItemCountingServerData& element, Sprite unitSprite, Callback onInfoPressed,
                    int currentCount, bool isCompleted) {
    // Stored first, since CheckView compares the count with it.
    _taskData = element;
    _unitCountingItem->Init(element, std::move(unitSprite), std::move(onInfoPressed));
    CheckView(currentCount, isCompleted);
    SetActive(true);
}

void TaskItem::CheckView(int currentCount, bool isCompleted) {
    // A completed task shows the check even at a count of 0. Otherwise, with 3 needed, 2 shows the
    // count and 3 the check.
    const bool isDone = isCompleted || currentCount >= _taskData.UnitCount;
    _unitCountingItem->UpdateTaskCountText(currentCount);
    Require("Count").SetActive(!isDone);
    Require("Check").SetActive(isDone);
    // A list that is not empty needs both sprites, or at() throws.
    if (!_taskStateSprites.empty()) Require<Image>().SetSprite(_taskStateSprites.at(isDone ? 1 : 0));
}

void TaskItem::Dispose() {
    SetActive(false);
    _unitCountingItem->Dispose();
}

void TaskLevelItem::Init(int level) {
    Require<Label>("Level").SetText(ToString(level));
    SetActive(true);
}

void XpRewardItem::Init(int xpCount) {
    Require<Label>("Xp").SetText(ToString(xpCount));
    SetActive(true);
}

// Climbs while the next level is affordable, so it relies on values that rise with the level. If
// levels 1 and 2 were worth 5 and 20, then 7 would give 1. Level 0 is the answer below that, and
// kTopStarLevel the cap.
int XpRewardItem::GetStarLevel(int xpCount) {
    int level = 0;
    while (level < kTopStarLevel && xpCount >= CollectableRewards::GetExpByLevel(level + 1)) ++level;
    return level;
}

void InventoriedItem::Init(Sprite unitSprite) {
    Require<Image>("Icon").SetSprite(std::move(unitSprite));
    SetActive(true);
}

}  // namespace Tidewater
