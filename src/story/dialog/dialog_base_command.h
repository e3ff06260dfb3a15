// Plays one dialog: it feeds the view page by page as the player taps, and completes after the last.
#pragma once

#include "story/dialog/dialog_base_item.h"

namespace Tidewater {

class DialogBaseCommand final : public Command {
public:
    // `continuesInView` is asked after an answer: the view stays up only for a dialog that will play in it next.
    DialogBaseCommand(DialogBaseItem& view, DialogData dialog, ChoiceCallback setNextDialogData,
                      Condition continuesInView);

    // Clears the view and completes, wherever the dialog stands.
    void Interrupt();
    bool IsInterrupted() const { return _isInterrupted; }
    bool WasReadToEnd() const { return _isEnding || _dialogData.DialogPagesData.empty(); }

private:
    void Started() override;
    bool HasAnyUnseenText() const { return _nextPage < _dialogData.DialogPagesData.size(); }
    void SetPageData();
    void OnChosen(const NextDialogData& next);
    void OnSkipPressed();
    void End();

    Ref<DialogBaseItem> _dialogItem;
    DialogData _dialogData;
    ChoiceCallback _setNextDialogData;
    Condition _continuesInView;
    size_t _nextPage = 0;
    bool _isEnding = false;
    bool _isInterrupted = false;
};

}  // namespace Tidewater
