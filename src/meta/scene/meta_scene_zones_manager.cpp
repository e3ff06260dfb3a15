/*
 * Works out from the task list which room and zones the player has reached, runs the popup that
 * picks a room, and prepares the reminders about areas. The room and the zones are read afresh
 * from the tasks and decor packs on each call. A choice in the popup is acted on only once the
 * popup completes: its data then names the room, and EnterRoom changes the zone or the location.
 */
#include "meta/scene/meta_scene_zones_manager.h"

#include "config/remote/remote_config_data.h"
#include "locations/meta_location_data.h"
#include "meta/building/room_selector.h"
#include "meta/building/screenshot_camera_controller.h"
#include "meta/data/meta_scene_data_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// How many days ahead the reminders fire, one for each entry: scenario B gives a single one after
// two days, and any scenario not named here gives three, on days 1, 2 and 3.
std::vector<int> ReminderDays(AbTestScenario scenario) {
    switch (scenario) {
        case AbTestScenario::A: return {1};
        case AbTestScenario::B: return {2};
        case AbTestScenario::C: return {3};
        default: return {1, 2, 3};
    }
}

}  // namespace

// The room of the last task in the list, judged by the first decor of that task. Room1 stands in
// when there are no tasks, when the task has no decors, or when its decor is outside the rooms.
MetaSceneZoneName MetaSceneZonesManager::GetCurrentRoomName() const {
    const auto& tasks = _services.todoListData.Data().TasksData;
    if (tasks.empty()) return MetaSceneZoneName::Room1;
    const auto packs = _services.metaSceneData.GetDecorsInformationPackByQuestId(tasks.back().ID);
    const bool isInRoom = !packs.empty() && MetaSceneZoneNameUtil::IsRoom(packs.front()->MetaSceneZoneName);
    return isInRoom ? packs.front()->MetaSceneZoneName : MetaSceneZoneName::Room1;
}

// With `ofCompletedTasks`, a decor counts only if its task is completed and the decor itself is
// available. Without it, a decor listed by an uncompleted task is enough.
bool MetaSceneZonesManager::HasDecorIn(MetaSceneZoneName zone, bool ofCompletedTasks) const {
    for (const TaskLocalData& task : _services.todoListData.Data().TasksData) {
        const ToDoListTaskData* row = _services.metaSceneData.FindToDoTaskData(task.ID);
        // A saved task that has no row in the task data is skipped, as is a decor without a pack
        // below.
        if (!row || task.IsCompleted != ofCompletedTasks) continue;
        for (const std::string& decorId : row->AvailabilityDecorIds) {
            const DecorPackPtr pack = _services.metaSceneData.FindDecorInformationPack(decorId);
            if (!pack || pack->MetaSceneZoneName != zone) continue;
            if (!ofCompletedTasks || pack->MetaSceneZoneItemData->IsAvailable.Value()) return true;
        }
    }
    return false;
}

RoomSelectorItemData MetaSceneZonesManager::GetRoomSelectorItemData(MetaSceneZoneName zone) const {
    // The screenshot is passed as a function, so it is fetched only when that function is called.
    // The lambda captures nothing and so needs no owner.
    return {zone, MetaSceneZoneNameUtil::GetUnlockDay(zone), IsMetaZoneUnlocked(zone),
            Unowned([](MetaSceneZoneName room) { return ScreenshotCameraController::GetZoneScreenShot(room); })};
}

void MetaSceneZonesManager::ShowRoomSelectorPopup() {
    const Ref<RoomSelectorPopup> popup = _services.popups.Show<RoomSelectorPopup>({
        .GetRoomSelectorItemData = Bind(&MetaSceneZonesManager::GetRoomSelectorItemData),
        .OnRoomSelectorPressed = Bind(&MetaSceneZonesManager::OnRoomSelectorPressed),
        .CurrentMetaSceneZoneName = GetCurrentRoomName(),
    });
    // The popup may be gone when this runs, and the player may have closed it without choosing; in
    // both cases no room is entered.
    popup->SetCompleteCallback(Bind([this, popup] {
        const auto* data = popup ? popup->GetPopupData<RoomSelectorPopupData>() : nullptr;
        if (data && data->SelectedRoomSelectorItemData) EnterRoom(data->SelectedRoomSelectorItemData->ZoneName);
    }));
}

void MetaSceneZonesManager::EnterRoom(MetaSceneZoneName room) {
    // Inside the building only the zone changes. From elsewhere the location changes, with no
    // decor to focus on.
    if (_services.locations.IsAt(GameLocation::Building)) return ChangeZone(room);
    _services.locations.LocationChangeAction(std::make_shared<BuildingLocationData>(GameLocation::Building, room));
}

void MetaSceneZonesManager::OnRoomSelectorPressed(RoomSelectorItemPanelType panelType,
                                                  const RoomSelectorItemData& data) {
    switch (panelType) {
        // Nothing to show for an ordinary panel; the chosen room is read when the popup completes.
        case RoomSelectorItemPanelType::Default: return;
        case RoomSelectorItemPanelType::Locked:
            _services.popups.Show<RoomSelectorLockedPopup>({.RoomSelectorItemData = data}, true);
            return;
        case RoomSelectorItemPanelType::ComingSoon:
            _services.popups.Show<RoomSelectorComingSoonPopup>({}, true);
            return;
    }
    // Reached only by a value that none of the cases names.
    throw std::out_of_range("panelType");
}

std::vector<NotificationData> MetaSceneZonesManager::GetNotificationsData() {
    const auto zones = MetaSceneZoneNameUtil::GetNotificationOrderedList();
    // The first zone in the notification order that is in process. The reminders are made even
    // when there is none.
    const auto zone = std::ranges::find_if(zones, [this](MetaSceneZoneName name) { return IsMetaZoneOnProcess(name); });
    const std::string zoneName = zone == zones.end() ? "" : MetaSceneZoneNameUtil::GetZoneNameLocalization(*zone);

    std::vector<NotificationData> notifications;
    const AbTestScenario scenario =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::NotificationAreaUnlockedAbScenario).GetAbScenario();
    // All reminders carry the same zone name and differ in their day. Under scenario C there is
    // one, three days from now.
    for (const int days : ReminderDays(scenario))
        notifications.push_back(GetAreaUnlockedNotificationData(zoneName, Clock::Now().AddDays(days)));
    return notifications;
}

// Takes the name by value and moves it into the notification, so the caller's string stays whole
// for the next reminder.
NotificationData MetaSceneZonesManager::GetAreaUnlockedNotificationData(std::string zoneName, DateTime fireTime) {
    return {.Key = NotificationsKey::AreaUnlocked,
            .TimeType = NotificationsTimeType::CallToAction,
            .FireDateTime = fireTime,
            .AdditionalData = std::move(zoneName)};
}

}  // namespace Tidewater
