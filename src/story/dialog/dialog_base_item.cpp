/*
 * Holds the page text, the answers and the active state that the dialog views build on. SetData
 * stores the text at once and leaves the display to UpdateDialogContainerVisibility a frame later.
 * Reset drops that pending step together with the page.
 */
#include "story/dialog/dialog_base_item.h"

#include <algorithm>

#include "core/commands/flow.h"
#include "platform/widgets/button.h"

namespace Tidewater {

void DialogBaseItem::Dispose() {
    SetActive(false);
    _hasActiveDialog = false;
    Reset();
}

CommandPtr DialogBaseItem::Show() {
    return Action(Bind([this] { SetActive(true); }));
}

CommandPtr DialogBaseItem::Hide(bool) {
    return Action(Bind([this] {
        SetActive(false);
        _hasActiveDialog = false;
    }));
}

void DialogBaseItem::SetData(const DialogPageData& page, bool isLastPage) {
    // Only the newest page may finish: a step left from the one before would clear _isOnSetProcess
    // too early.
    if (_pageSetting) _pageSetting->CancelCommand();
    _isOnSetProcess = true;
    _dialogText = page.Text();
    _pageSetting = StartFlow(OneFrame(), Bind([this, isLastPage] {
                                 // Hide may have ended the dialog during that frame.
                                 if (_hasActiveDialog) UpdateDialogContainerVisibility(isLastPage);
                                 _isOnSetProcess = false;
                             }));
}

void DialogBaseItem::SetButtonsData(std::vector<ChooseButtonData> buttons, ChoiceCallback setNextDialogData) {
    _chooseButtonsData = std::move(buttons);
    _setNextDialogData = std::move(setNextDialogData);
}

// An answer with an empty DialogId leads to no further dialog and does not count.
bool DialogBaseItem::HasAnyButtonWithChose() const {
    return std::ranges::any_of(_chooseButtonsData,
                               [](const ChooseButtonData& button) { return !button.ChoseDialogData.DialogId.empty(); });
}

Button& DialogBaseItem::SkipButton() const {
    return Require<Button>("SkipButton");
}

void DialogBaseItem::Reset() {
    if (_pageSetting) std::exchange(_pageSetting, nullptr)->CancelCommand();
    _isOnSetProcess = false;
    _dialogText.clear();
    _chooseButtonsData.clear();
}

}  // namespace Tidewater
