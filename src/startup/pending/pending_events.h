// Until the timed events are built: none is running, and none is coming.
#pragma once

#include "core/commands/flow.h"
#include "events/permanent_event_manager.h"
#include "events/plain_event_manager.h"
#include "startup/pending/pending_manager.h"

namespace Tidewater {

class PendingPlainEventManager : public Object, public IPlainEventManager, public IPlainEventsTasksManager {
public:
    std::vector<NotificationData> GetNotificationsData() override { return {}; }
    IGameFlowManagerSupportable& ActivationManager() override { return _activation; }
    CommandPtr GetTaskCompletePostProcess() override { return Action(); }
    IPlainEventsTasksManager& TasksManager() override { return *this; }
    std::string EventId() const override { return {}; }
    CommandPtr GetShowcaseCommand(PlainEventAvailableState) override { return Action(); }
    void ShowProgressPopup() override {}

    bool IsUnitValidForTask(const KeystoneUnit&) const override { return false; }
    const ISafeAction<>& OnAnyTaskCompleted() const override { return _never; }

private:
    PendingPostTaskStep _activation;
    SafeAction<> _never;
};

class PendingPermanentEventManager : public Object, public IPermanentEventManager {
public:
    bool HasAnyAvailableEvent() const override { return false; }
    std::string CurrentEventName() const override { return {}; }
    void ShowEventsPopup() override {}
    CommandPtr GetFlowPopupCommand() override { return Action(); }
    void AddSessionDuration(TimeSpan) override {}
};

class PendingFlashSaleEventManager : public Object, public IFlashSaleEventManager {
public:
    void SetDat(const MergeCoreGameSettingsData&) override {}
};

}  // namespace Tidewater
