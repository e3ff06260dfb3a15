#include "meta/scene/estate_services.h"

#include "core/commands/flow.h"
#include "meta/decor/decors_manager.h"
#include "story/actions/storyline_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/blocker.h"
#include "ui/camera/camera_controller.h"

namespace Tidewater {
namespace {

constexpr float kCameraMoveSeconds = 0.5f;
constexpr float kStarRefreshSeconds = 0.5f;

}  // namespace

DecorItemServices EstateServices::ForDecorItems(DecorHudFactory& hudFactory) const {
    return {sound, storyline.HasAnyStartedStory(), todoList.DataManager(), metaSceneData, references, hudFactory};
}

bool EstateServices::IsTaskAvailable(const DecorInformationPack& pack) const {
    return std::ranges::count(todoList.AvailableTasks().Value(), pack.QuestID, &ToDoListTaskData::ID) > 0;
}

bool EstateServices::IsTaskOfLockedRoom(const DecorInformationPack& pack) const {
    return std::ranges::count(todoList.DisabledRoomTasks(), pack.QuestID, &ToDoListTaskData::ID) > 0;
}

void EstateServices::RefreshStarsAfterStory(const Object& place) const {
    storyline.DoWhenStorylineBlockComplete(place.Bind([tasks = &todoList] {
        StartFlow(tasks->ToDoStarItemsManager().UpdateToDoStarButtonsState(kStarRefreshSeconds));
    }));
}

CommandPtr EstateServices::GetBlockedMoveCommand(const std::string& source, Vec3 target) const {
    return Consecutive({blocker.Increase(source), camera.DOMove(target, kCameraMoveSeconds), blocker.Decrease(source)});
}

CommandPtr EstateServices::GetDecorPressCommand(const DecorStatePtr& decor, Vec3 target) const {
    if (!decor->IsAvailable.Value()) {
        return Parallel({
            camera.DOMove(target, kCameraMoveSeconds),
            Action(todoList.Bind([tasks = &todoList, decor] { tasks->OnStarButtonPressed(decor->Id); })),
        });
    }
    return Consecutive({
        GetBlockedMoveCommand("OnDecorPressed", target),
        Lazy(decors.Bind([manager = &decors, decor] { return manager->GetCheckVariationCommand(*decor); })),
    });
}

}  // namespace Tidewater
