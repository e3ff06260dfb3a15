// Which zones are open and which room is current, both read from the to-do list; and the way into the rooms.
#pragma once

#include "core/events/safe_action.h"
#include "economy/notifications/notification_data.h"
#include "meta/building/room_selector_data.h"

namespace Tidewater {

class ILocationChangeManager;
class IPopupManager;
class IRemoteConfigData;
class MetaSceneDataManager;
class ITodoListDataManager;

class MetaSceneZonesManager final : public Object, public INotificationsSupportable {
public:
    struct Services {
        MetaSceneDataManager& metaSceneData;
        IPopupManager& popups;
        ITodoListDataManager& todoListData;
        ILocationChangeManager& locations;
        const IRemoteConfigData& remoteConfig;
    };

    explicit MetaSceneZonesManager(Services services) : _services(services) {}

    // The player has picked a room while inside the building.
    const ISafeAction<MetaSceneZoneName>& OnZoneChanged() const { return _onZoneChanged; }
    void ChangeZone(MetaSceneZoneName zone) { _onZoneChanged.Invoke(zone); }

    // The room of the task that started last, which need not be the one on show.
    MetaSceneZoneName GetCurrentRoomName() const;
    bool IsMetaZoneUnlocked(MetaSceneZoneName zone) const {
        return IsMetaZoneCompleted(zone) || IsMetaZoneOnProcess(zone);
    }
    bool IsMetaZoneCompleted(MetaSceneZoneName zone) const { return HasDecorIn(zone, true); }
    bool IsMetaZoneOnProcess(MetaSceneZoneName zone) const { return HasDecorIn(zone, false); }

    void ShowRoomSelectorPopup();
    RoomSelectorItemData GetRoomSelectorItemData(MetaSceneZoneName zone) const;
    void OnRoomSelectorPressed(RoomSelectorItemPanelType panelType, const RoomSelectorItemData& data);

    std::vector<NotificationData> GetNotificationsData() override;
    static NotificationData GetAreaUnlockedNotificationData(std::string zoneName, DateTime fireTime);

private:
    bool HasDecorIn(MetaSceneZoneName zone, bool ofCompletedTasks) const;
    void EnterRoom(MetaSceneZoneName room);

    Services _services;
    SafeAction<MetaSceneZoneName> _onZoneChanged;
};

}  // namespace Tidewater
