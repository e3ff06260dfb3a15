// The box that a dialog's words appear in, template "Story/Dialog/Box": its "Text", and on a last page its "Answers".
#pragma once

#include "platform/tween/tween.h"
#include "story/dialog/dialog_base_item.h"

namespace Tidewater {

// Template "Story/Dialog/Answer".
class DialogChooseButton final : public Component {
public:
    void Init(const ChooseButtonData& data, ChoiceCallback callback);
};

class DialogBoxButtonsContainerItem final : public Component {
public:
    void Init(const std::vector<ChooseButtonData>& buttons, const ChoiceCallback& callback);
    void Dispose();

private:
    void PlayButtonsAnimation();

    std::vector<DialogChooseButton*> _chooseButtons;
    TweenHandle _buttonsSequence;
};

class DialogBoxAnimationsItem final : public Component {
public:
    // It pops in at the start, and dips when the speaker changes.
    void PlayDialogBoxAnimation(bool isPlayOnInit);
    void SetChooseData(std::vector<ChooseButtonData> buttons, ChoiceCallback callback);
    void SetDialogBoxView(const std::string& text, bool isPlayOnInit, bool isLastPage);
    CommandPtr GetHideCommand();

private:
    void PlayDialogTextAnimation(const std::string& text, bool isPlayOnInit);

    std::vector<ChooseButtonData> _chooseButtonsData;
    ChoiceCallback _setNextDialogData;
    TweenHandle _boxAnimationSequence;
    TweenHandle _dialogTextAnimationSequence;
};

}  // namespace Tidewater
