/*
 * Subscribes a page to its popup's current tab and applies that value at once, without waiting for
 * a switch.
 */
#include "tasks/popup/task_base_tab.h"

namespace Tidewater {

void TaskBaseTab::Init(std::shared_ptr<TaskBaseTabData>, TaskTabHost host) {
    _host.emplace(std::move(host)).currentTabType.Subscribe(Bind(&TaskBaseTab::OnTabTypeChanged));
    OnTabTypeChanged();
}

void TaskBaseTab::Dispose() {
    if (_host) _host->currentTabType.UnsubscribeAll(*this);
}

}  // namespace Tidewater
