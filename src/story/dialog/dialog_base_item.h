// What the three dialog views share. A view is inactive between dialogs, and is given one page at a time. It binds
// "SkipButton", which turns the page.
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"
#include "story/dialog/dialog_data.h"

namespace Platform {
class Button;
}

namespace Tidewater {

class TextTyper;

using ChoiceCallback = Fn<void(const NextDialogData&)>;

class DialogBaseItem : public Component {
public:
    virtual DialogType GetDialogType() const = 0;
    const DialogDataContainer& DataContainer() const { return _serverData; }
    void SetServerData(DialogDataContainer serverData) { _serverData = std::move(serverData); }

    // At the start of every dialog.
    virtual void Init() {}
    // Takes whatever is shown off the screen at once.
    virtual void Dispose();
    virtual CommandPtr Show();
    virtual CommandPtr Hide(bool isImmediate = false);

    // The page takes a frame to set, during which taps do not count.
    virtual void SetData(const DialogPageData& page, bool isLastPage);
    bool IsOnSetProcess() const { return _isOnSetProcess; }
    void SetButtonsData(std::vector<ChooseButtonData> buttons, ChoiceCallback setNextDialogData);
    bool HasAnyButtonWithChose() const;

    bool HasActiveDialog() const { return _hasActiveDialog; }
    void SetHasActiveDialog(bool isActive) { _hasActiveDialog = isActive; }
    Button& SkipButton() const;
    virtual TextTyper& GetTextTyper() const = 0;

protected:
    // Once the page is set.
    virtual void UpdateDialogContainerVisibility(bool isLastPage) {}
    // Forgets the page and the answers.
    virtual void Reset();

    std::string _dialogText;
    std::vector<ChooseButtonData> _chooseButtonsData;
    ChoiceCallback _setNextDialogData;
    bool _isOnSetProcess = false;

private:
    DialogDataContainer _serverData;
    CommandPtr _pageSetting;
    bool _hasActiveDialog = false;
};

}  // namespace Tidewater
