// A dialog view over the dimmed screen, with a box and a speaker's place on either side. Its template includes
// "Story/Dialog/Screen".
#pragma once

#include "story/dialog/dialog_base_item.h"

namespace Tidewater {

class BasicTutorialBlocker;
class DialogBoxAnimationsItem;
class DialogUnitBaseItem;

class DialogBaseWithBlockerItem : public DialogBaseItem {
public:
    void Init() override;
    void Dispose() override;
    CommandPtr Show() override;
    CommandPtr Hide(bool isImmediate = false) override;
    void SetData(const DialogPageData& page, bool isLastPage) override;
    TextTyper& GetTextTyper() const override;

protected:
    virtual void AdditionalUpdateDialogVisibility(bool isOnStart, bool isPrimaryUnitChanged);
    virtual CommandPtr CreateHideCommand(bool isImmediate);
    // They start at once, and together.
    virtual std::vector<CommandPtr> GetHideAdditionalCommands();

    Node* _dialogContainer = nullptr;
    DialogBoxAnimationsItem* _dialogBoxAnimationsItem = nullptr;

private:
    void Awake() override;
    void UpdateDialogContainerVisibility(bool isLastPage) override;
    void Reset() override;
    CommandPtr VirtualShow();
    CommandPtr VirtualHide(bool isImmediate);

    BasicTutorialBlocker* _basicTutorialBlocker = nullptr;
    std::vector<DialogUnitBaseItem*> _dialogUnitItems;
    // Empty before the first page.
    std::optional<DialogUnitItemSide> _primarySide;
    std::optional<DialogUnitItemSide> _previousPrimarySide;
};

}  // namespace Tidewater
