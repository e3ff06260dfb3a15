/*
 * Wraps showing a popup, and waiting for popups to be gone, in commands that a sequence can hold.
 * Either command completes at once when its reference to the manager is empty, so that a sequence
 * is not left waiting.
 */
#include "ui/popups/popups.h"

namespace Tidewater {

CommandPtr IPopupManager::GetShowCommand(PopupType popupType, AnyPopupData data, bool isModal) {
    return std::make_shared<PopupOpenCommand>(*this, std::move(popupType), std::move(data), isModal);
}

PopupOpenCommand::PopupOpenCommand(IPopupManager& popupManager, PopupType popupType, AnyPopupData data, bool isModal)
    : _popupManager(popupManager), _popupType(std::move(popupType)), _data(std::move(data)), _isModal(isModal) {}

void PopupOpenCommand::Started() {
    if (!_popupManager) return Complete();
    _popupManager->ShowPopup(_popupType, _data, _isModal).SetCompleteCallback(Bind([this] { CompleteIfRunning(); }));
}

LastPopupCloseAwaiterCommand::LastPopupCloseAwaiterCommand(IPopupManager& popupManager, PopupType popupType)
    : _popupManager(popupManager), _popupType(std::move(popupType)) {}

void LastPopupCloseAwaiterCommand::Started() {
    if (!_popupManager) return Complete();
    _popupManager->OnAnyPopupShownChanged().Subscribe(Bind(&LastPopupCloseAwaiterCommand::OnShownChanged));
}

void LastPopupCloseAwaiterCommand::OnShownChanged(const PopupType& popupType) {
    if (popupType != _popupType) return;
    // Unsubscribing first keeps a second showing of the type from registering a second wait for
    // the same command.
    _popupManager->OnAnyPopupShownChanged().UnsubscribeAll(*this);
    _popupManager->DoWhenLastPopupCloses(Bind([this] { CompleteIfRunning(); }));
}

}  // namespace Tidewater
