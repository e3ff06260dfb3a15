// One page of the tasks popup. It is shown exactly while its tab is the current one.
#pragma once

#include "core/events/updating_value.h"
#include "platform/scene/component.h"
#include "tasks/task_type_base_manager.h"

namespace Tidewater {

// What a page may do with its popup.
struct TaskTabHost {
    const IUpdatingValue<TaskTabType>& currentTabType;
    Callback close;
    Fn<void(bool)> setUIBlockerVisibility;
};

class TaskBaseTab : public Component {
public:
    virtual Tidewater::TaskTabType TaskTabType() const = 0;

    // At every opening, with a record of the page's own kind. An override calls the base first.
    virtual void Init(std::shared_ptr<TaskBaseTabData> data, TaskTabHost host);
    virtual void Dispose();
    // Also after every switch of tabs, whichever page is current.
    virtual void OnOpeningComplete() {}
    virtual void OnClosingStarted() {}

protected:
    bool IsCurrent() const { return _host && _host->currentTabType.Value() == TaskTabType(); }

    std::optional<TaskTabHost> _host;

private:
    void OnTabTypeChanged() { SetActive(IsCurrent()); }
};

}  // namespace Tidewater
