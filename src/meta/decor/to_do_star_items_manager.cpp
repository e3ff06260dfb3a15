/*
 * Keeps one list of stars for open tasks and one for disabled stars, and compares them with the
 * current task lists to decide which grow and which shrink. A star has to be added to a list
 * before a refresh can reach it. The lists hold references that can become empty, so loops over
 * them go through Living.
 */
#include "meta/decor/to_do_star_items_manager.h"

#include "core/commands/flow.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/scene/meta_scene_bridge.h"

namespace Tidewater {
namespace {

constexpr float kDisappearSeconds = 0.45f;

// Returns a separate vector, so the list itself may change during a caller's loop. The raw
// pointers are for use at once, not for keeping.
std::vector<ToDoStarButton*> Living(const std::vector<Ref<ToDoStarButton>>& stars) {
    std::vector<ToDoStarButton*> living;
    for (const Ref<ToDoStarButton>& star : stars) {
        if (star) living.push_back(star.Get());
    }
    return living;
}

}  // namespace

CommandPtr ToDoStarItemsManager::ChangeStarsView(bool isEnabled, float duration) {
    if (isEnabled) return UpdateToDoStarButtonsState(duration);
    // The stars to hide are picked at the call, while the showing branch walks the lists when its
    // command runs. Disabled stars are not hidden here.
    const ParallelPtr hide = Parallel();
    for (ToDoStarButton* star : Living(_toDoStarButtons)) hide->AddCommand(star->ChangeView(false, false, duration));
    return hide;
}

CommandPtr ToDoStarItemsManager::ChangeToDoStarsVisibility(bool state) {
    return Action(Bind([this, state] {
        // Switches the nodes alone; scale and the state stored by ChangeView stay as they were.
        for (ToDoStarButton* star : Living(_toDoStarButtons)) star->SetActive(state);
    }));
}

void ToDoStarItemsManager::AddToDoStarButtons(const std::vector<ToDoStarButton*>& buttons) {
    _toDoStarButtons.insert(_toDoStarButtons.end(), buttons.begin(), buttons.end());
}

void ToDoStarItemsManager::AddDisabledStarButtons(const std::vector<ToDoStarButton*>& buttons) {
    _disabledStarButtons.insert(_disabledStarButtons.end(), buttons.begin(), buttons.end());
}

void ToDoStarItemsManager::ClearDisabledStarButtons() {
    for (ToDoStarButton* star : Living(_disabledStarButtons)) star->SetActive(false);
    _disabledStarButtons.clear();
}

void ToDoStarItemsManager::TryAddToDoStarButton(const std::string& taskId) {
    if (MetaSceneDecorItem* decor = FindDecor(taskId))
        _toDoStarButtons.emplace_back(decor->AddDecorHud().ToDoStarButton());
}

void ToDoStarItemsManager::TryAddDisabledStarButtons(const ToDoListTaskData& task) {
    if (MetaSceneDecorItem* decor = FindDecor(task.ID))
        _disabledStarButtons.emplace_back(decor->AddDecorHud().ToDoStarButton());
}

void ToDoStarItemsManager::TryRemoveToDoStarButton(const std::string& id) {
    const ToDoStarButton* star = FindStar(id);
    if (!star) return;
    std::erase(_toDoStarButtons, star);
    // The star is read for its decor's id before RemoveDecorHud, which may take the star with it.
    MetaSceneDecorItemBase* item = _services.bridge.GetMetaSceneDecorBaseItem(star->DecorInformationPack()->DecorID());
    if (auto* decor = dynamic_cast<MetaSceneDecorItem*>(item)) decor->RemoveDecorHud();
}

CommandPtr ToDoStarItemsManager::DisableTaskStar(const std::string& taskDataId) {
    ToDoStarButton* star = FindStar(taskDataId);
    // When hiding, ChangeView only asks whether the duration is above zero, so 0.45 selects the
    // animated shrink without setting its length. With no star the result is an empty command, not
    // null.
    return star ? star->ChangeView(false, false, kDisappearSeconds) : Action();
}

CommandPtr ToDoStarItemsManager::UpdateToDoStarButtonsState(float duration) {
    // Refresh starts a flow for each star and does not wait, so the delay makes the command last
    // as long as the growth. A shrink has its own 0.6 s: with a duration of 0.45 it plays on for
    // about 0.15 s after the delay.
    return Consecutive({Action(Bind([this, duration] { Refresh(duration); })), Delay(duration, 1)}, 1);
}

CommandPtr ToDoStarItemsManager::UpdateToDoStarButtonsIntractabilityState(bool isInteractable) {
    return Action(Bind([this, isInteractable] {
        for (ToDoStarButton* star : Living(_toDoStarButtons)) star->ChangeInteractableState(isInteractable);
    }));
}

ToDoStarButton* ToDoStarItemsManager::TryGetAvailableStarButton() const {
    for (ToDoStarButton* star : Living(_toDoStarButtons)) {
        // Active in the hierarchy means the star and its parents are on too, so a claim mark on a
        // switched-off star does not count.
        if (star->NotificationIcon().IsActiveInHierarchy()) return star;
    }
    return nullptr;
}

void ToDoStarItemsManager::Refresh(float duration) {
    for (ToDoStarButton* star : Living(_toDoStarButtons)) {
        const ToDoListTaskData* task = FindTask(*star, _services.getAvailableTasks());
        // A star whose task is no longer available gets a null task and shrinks; the test for null
        // also guards the claim check.
        StartFlow(star->ChangeView(task != nullptr, task && _services.isTaskValidForClaim(*task), duration));
    }
    if (_disabledStarButtons.empty()) return;
    const ToDoTaskList locked = _services.getLockedRoomTasks();
    for (ToDoStarButton* star : Living(_disabledStarButtons)) {
        // Disabled stars show while their task is among the locked ones, with the button off and
        // no claim mark.
        StartFlow(star->ChangeView(FindTask(*star, locked) != nullptr, false, duration, true));
    }
}

ToDoStarButton* ToDoStarItemsManager::FindStar(const std::string& taskId) const {
    for (ToDoStarButton* star : Living(_toDoStarButtons)) {
        // Looks through the open tasks' stars only, so removing or disabling by task id passes
        // over the disabled list.
        if (star->DecorInformationPack()->QuestID == taskId) return star;
    }
    return nullptr;
}

MetaSceneDecorItem* ToDoStarItemsManager::FindDecor(const std::string& taskId) const {
    // Null both when the task has no decor and when its decor is of another kind; callers then add
    // nothing.
    return dynamic_cast<MetaSceneDecorItem*>(_services.bridge.GetMetaSceneDecorBaseItemByTaskID(taskId));
}

// Of a task's decors, only the first carries its star.
const ToDoListTaskData* ToDoStarItemsManager::FindTask(const ToDoStarButton& star, const ToDoTaskList& tasks) const {
    for (const ToDoListTaskData* task : tasks) {
        const std::vector<DecorPackPtr> packs = _services.metaSceneData.GetDecorsInformationPackByQuestId(task->ID);
        // For a task with decors A and B, a star on A finds the task, while one on B finds none
        // and Refresh hides it. A task without decors matches no star.
        if (!packs.empty() && packs.front()->DecorID() == star.DecorInformationPack()->DecorID()) return task;
    }
    return nullptr;
}

}  // namespace Tidewater
