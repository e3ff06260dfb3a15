/*
 * Gathers button names from the signal that all CommonButtons share, until ClearData.
 */
#include "ui/buttons/common_buttons_manager.h"

#include "platform/runtime/format.h"
#include "ui/buttons/common_button.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr size_t kMaxReportLength = 1024;

}  // namespace

std::string ICommonButtonsManager::PressedReport() const {
    const std::string report = Join(PressedButtons(), ",");
    // Keeps the tail: of 1500 characters it drops the first 476, so the report may start inside a
    // name.
    return report.substr(report.size() - std::min(report.size(), kMaxReportLength));
}

CommonButtonsManager::CommonButtonsManager(IPopupBaseManager& popupManager) : _popupManager(popupManager) {
    CommonButton::OnButtonPressed().Subscribe(Bind(&CommonButtonsManager::OnButtonPressed));
}

void CommonButtonsManager::Dispose() {
    CommonButton::OnButtonPressed().UnsubscribeAll(*this);
}

void CommonButtonsManager::OnButtonPressed(const std::string& name) {
    // The signal comes after the click's own listeners, so a press that has already opened a popup
    // is left out too.
    if (!_popupManager.IsAnyPopupShown()) _pressedButtons.push_back(name);
}

}  // namespace Tidewater
