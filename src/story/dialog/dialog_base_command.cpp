/*
 * Steps a dialog through its view: SetPageData puts each page in, and a tap either finishes the
 * typing or moves on. The last page also brings the answers, and a choice takes the same path as a
 * tap. End then hides the view or leaves it up for the next dialog.
 */
#include "story/dialog/dialog_base_command.h"

#include "core/commands/flow.h"
#include "platform/widgets/button.h"
#include "ui/text/text_typer.h"

namespace Tidewater {

DialogBaseCommand::DialogBaseCommand(DialogBaseItem& view, DialogData dialog, ChoiceCallback setNextDialogData,
                                     Condition continuesInView)
    : _dialogItem(view),
      _dialogData(std::move(dialog)),
      _setNextDialogData(std::move(setNextDialogData)),
      _continuesInView(std::move(continuesInView)) {}

void DialogBaseCommand::Started() {
    if (!_dialogItem || !HasAnyUnseenText()) return Complete();
    CompleteWhenGone(*_dialogItem);
    _dialogItem->Init();
    _dialogItem->SkipButton().SetOnClick(Bind(&DialogBaseCommand::OnSkipPressed));
    // Set before the page, whose delayed step displays nothing unless a dialog is active.
    _dialogItem->SetHasActiveDialog(true);
    SetPageData();
    // A view left up by the previous dialog is already active and is not shown again.
    if (!_dialogItem->GetNode().IsActiveInHierarchy()) StartFlow(_dialogItem->Show());
}

void DialogBaseCommand::SetPageData() {
    const DialogPageData& page = _dialogData.DialogPagesData[_nextPage++];
    // _nextPage has already moved on: with two pages it is 1 after the first call, so not last,
    // and 2 after the second.
    const bool isLastPage = !HasAnyUnseenText();
    if (isLastPage) _dialogItem->SetButtonsData(_dialogData.ChooseButtonsData, Bind(&DialogBaseCommand::OnChosen));
    _dialogItem->SetData(page, isLastPage);
}

void DialogBaseCommand::OnChosen(const NextDialogData& next) {
    if (_isEnding || !IsRunning()) return;
    _setNextDialogData(next);
    OnSkipPressed();
}

void DialogBaseCommand::OnSkipPressed() {
    if (_isEnding || !IsRunning() || _dialogItem->IsOnSetProcess()) return;
    if (TextTyper& typer = _dialogItem->GetTextTyper(); typer.IsTyping()) return typer.Skip();
    HasAnyUnseenText() ? SetPageData() : End();
}

void DialogBaseCommand::End() {
    _isEnding = true;
    // Read before the answers are cleared, since this check depends on them, and so does the Hide
    // of a view with a blocker.
    const bool staysUp = _dialogItem->HasAnyButtonWithChose() && _continuesInView();
    _dialogItem->SetButtonsData({}, {});
    if (staysUp) return Complete();
    StartFlow(_dialogItem->Hide(), Bind([this] { CompleteIfRunning(); }));
}

void DialogBaseCommand::Interrupt() {
    if (!IsRunning()) return;
    _isInterrupted = true;
    if (_dialogItem) _dialogItem->Dispose();
    CompleteIfRunning();
}

}  // namespace Tidewater
