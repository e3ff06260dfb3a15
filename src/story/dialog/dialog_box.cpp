/*
 * Animates the dialog box, its text and its answer buttons. SetChooseData only stores the answers,
 * and SetDialogBoxView then shows them on a last page and starts the change of text. Box, text and
 * buttons each have their own sequence, which is killed before a new one starts, so a quick page
 * turn restarts the movement from set values. The first page starts from nothing, while later ones
 * fade or shrink what is there and bring it back.
 */
#include "story/dialog/dialog_box.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "story/dialog/dialog_unit_base_item.h"

namespace Tidewater {

using DialogAnimations::AnimationDuration;
using DialogAnimations::CloseDuration;

REGISTER_COMPONENT(DialogChooseButton);
REGISTER_COMPONENT(DialogBoxButtonsContainerItem);
REGISTER_COMPONENT(DialogBoxAnimationsItem);

void DialogChooseButton::Init(const ChooseButtonData& data, ChoiceCallback callback) {
    SetActive(true);
    Require<Image>().SetColor(ColorHandler(data.ButtonColor).Color);
    Require<Label>("Label").SetText(Translate("Dialog/" + data.LocalizationKey));
    // The click holds its own copies of the callback and the choice, so it does not depend on the
    // list it was made from.
    Require<Button>().SetOnClick(Bind([callback, next = data.ChoseDialogData] { callback(next); }));
}

void DialogBoxButtonsContainerItem::Init(const std::vector<ChooseButtonData>& buttons, const ChoiceCallback& callback) {
    // Buttons are kept and reused. After three answers, a page with two fills the first two and
    // leaves the third inactive.
    Dispose();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i == _chooseButtons.size())
            _chooseButtons.push_back(&Instantiate<DialogChooseButton>("Story/Dialog/Answer", &GetNode()));
        _chooseButtons[i]->Init(buttons[i], callback);
    }
    PlayButtonsAnimation();
}

void DialogBoxButtonsContainerItem::Dispose() {
    for (DialogChooseButton* button : _chooseButtons) button->SetActive(false);
}

void DialogBoxButtonsContainerItem::PlayButtonsAnimation() {
    _buttonsSequence.Kill();
    const Sequence growth(*this);
    for (DialogChooseButton* button : _chooseButtons) {
        button->GetNode().SetLocalScale(0);
        // Inserted at time 0, so that the buttons grow together and not one after another.
        growth.Insert(0, Tweens::Scale(button->GetNode(), 1, AnimationDuration));
    }
    _buttonsSequence = growth;
}

// At the start the box goes from scale 0.5 and alpha 0 straight to 1, in one AnimationDuration. On
// a change of speaker it first dips from 1 to scale 0.8 and alpha 0.5, and so takes two.
void DialogBoxAnimationsItem::PlayDialogBoxAnimation(bool isPlayOnInit) {
    _boxAnimationSequence.Kill();
    CanvasGroup& group = Require<CanvasGroup>();
    GetNode().SetLocalScale(isPlayOnInit ? 0.5f : 1);
    group.SetAlpha(isPlayOnInit ? 0 : 1);
    const Sequence pop(*this);
    if (!isPlayOnInit)
        pop.Append(Tweens::Scale(GetNode(), 0.8f, AnimationDuration))
            .Join(Tweens::Fade(group, 0.5f, AnimationDuration));
    _boxAnimationSequence = pop.Append(Tweens::Scale(GetNode(), 1, AnimationDuration).SetEase(Ease::OutBack))
                                .Join(Tweens::Fade(group, 1, AnimationDuration));
}

void DialogBoxAnimationsItem::SetChooseData(std::vector<ChooseButtonData> buttons, ChoiceCallback callback) {
    _chooseButtonsData = std::move(buttons);
    _setNextDialogData = std::move(callback);
}

void DialogBoxAnimationsItem::SetDialogBoxView(const std::string& text, bool isPlayOnInit, bool isLastPage) {
    const bool hasAnswers = isLastPage && !_chooseButtonsData.empty();
    auto& answers = Require<DialogBoxButtonsContainerItem>("Answers");
    answers.SetActive(hasAnswers);
    if (hasAnswers) answers.Init(_chooseButtonsData, _setNextDialogData);
    // A box that has no words yet shows no arrow to go on: it comes with the first line.
    Require("NextArrow").SetActive(!hasAnswers && !isPlayOnInit);
    PlayDialogTextAnimation(text, isPlayOnInit);
}

// The old words fade before the new ones are put in.
void DialogBoxAnimationsItem::PlayDialogTextAnimation(const std::string& text, bool isPlayOnInit) {
    _dialogTextAnimationSequence.Kill();
    Label& label = Require<Label>("Text");
    label.GetNode().SetLocalScale(isPlayOnInit ? 0 : 1);
    label.SetAlpha(isPlayOnInit ? 0 : 1);
    const Sequence change(*this);
    // On the first page the label is already clear, so this fade shows nothing and only holds the
    // words back for one AnimationDuration while the box pops in.
    change.Append(Tweens::Fade(label, 0, AnimationDuration).SetEase(Ease::Linear));
    if (!isPlayOnInit) change.Join(Tweens::Scale(label.GetNode(), 0.8f, AnimationDuration));
    // The text is captured by value because the callback runs after this call has returned. The
    // arrow is decided at that moment too, and stays off while the answers are active.
    _dialogTextAnimationSequence = change
                                       .AppendCallback(Bind([this, text] {
                                           Require<Label>("Text").SetText(text);
                                           Require("NextArrow").SetActive(!Require("Answers").IsActiveSelf());
                                       }))
                                       .Append(Tweens::Scale(label.GetNode(), 1, AnimationDuration))
                                       .Join(Tweens::Fade(label, 1, AnimationDuration).SetEase(Ease::Linear));
}

// The box animation is stopped and the answers vanish on the call itself, and only the shrinking
// and fading wait for the returned command. Call it when the hiding is due, not ahead of time.
CommandPtr DialogBoxAnimationsItem::GetHideCommand() {
    _boxAnimationSequence.Kill();
    Require<DialogBoxButtonsContainerItem>("Answers").Dispose();
    return Tween(Sequence(*this)
                     .Append(Tweens::Scale(GetNode(), 0, CloseDuration).SetEase(Ease::InOutSine))
                     .Join(Tweens::Fade(Require<CanvasGroup>(), 0, CloseDuration).SetEase(Ease::InOutSine)));
}

}  // namespace Tidewater
