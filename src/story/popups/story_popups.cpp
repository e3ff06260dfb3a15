/*
 * Starts and steers the story's display popups, which are closed by a button or by their own
 * animation. The designer's note builds its tweens from the Iteration it was opened with. The
 * animated popups rest while opening, start their first clip once open and then follow the
 * animator's events; CompetitorPopup adds buttons that move from slide to slide.
 */
#include "story/popups/story_popups.h"

#include "platform/animation/animator.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

// The node is shrunk at once, not when the tween starts, so notes queued in a sequence stay hidden
// until their turn. Four queued notes take 4 × 0.5 = 2 seconds.
TweenHandle PopIn(Node& node) {
    node.SetLocalScale(0);
    return Tweens::Scale(node, 1, 0.5f).SetEase(Ease::OutBack);
}

}  // namespace

REGISTER_POPUP(GameLoopPopup);
// The list as the story shows it: first written out, then with each wish ticked off in turn, the last one too.
REGISTER_POPUP(DesignerNotePopup, [](PopupSample&) { return DesignerNotePopupData{.Iteration = 2}; });
REGISTER_POPUP_STATE(DesignerNotePopup, Written, [](PopupSample&) { return DesignerNotePopupData{.Iteration = 0}; });
REGISTER_POPUP_STATE(DesignerNotePopup, FirstTicked,
                     [](PopupSample&) { return DesignerNotePopupData{.Iteration = 1}; });
REGISTER_POPUP_STATE(DesignerNotePopup, AllTicked, [](PopupSample&) { return DesignerNotePopupData{.Iteration = 5}; });
REGISTER_POPUP(JobAnnouncementPopup);
REGISTER_POPUP(CompetitorPopup);

void GameLoopPopup::StartUp() {
    BindButton("OkButton", Bind(&Popup::Close));
}

void DesignerNotePopup::StartUp() {
    BindButton("OkButton", Bind(&Popup::Close));
    // Completed, so that a list closed half-written is whole when it next opens.
    _animationSequence.Kill(true);
    SetCheckMarks();
    // At iteration 0 SetCheckMarks starts no tween, so the handle is free for the notes' sequence.
    if (Data().Iteration == 0) SetNotes();
}

void DesignerNotePopup::SetNotes() {
    const Sequence sequence(*this);
    for (Node* note : Require("Notes").Children()) sequence.Append(PopIn(*note));
    _animationSequence = sequence;
}

void DesignerNotePopup::SetCheckMarks() {
    // Counts from 1 to match Iteration. With Iteration 2, the first mark stands at full size, the
    // second pops in and later ones stay at 0. With 0, no mark shows.
    int number = 0;
    for (const Node* note : Require("Notes").Children()) {
        Node& mark = note->Require("CheckMark");
        mark.SetLocalScale(++number < Data().Iteration ? 1 : 0);
        if (number == Data().Iteration) _animationSequence = PopIn(mark);
    }
}

void AnimatedStoryPopup::StartUp() {
    Trigger("Rest");
    // Subscribed on every start and taken off again in Dispose; without that, a reopened popup
    // would react more than once to the same event.
    Require<Animator>().OnEvent().Subscribe(Bind([this](const std::string& event) {
        if (event == "CompleteLastAnimation") Close();
    }));
}

void AnimatedStoryPopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    Trigger("FirstAnimation");
}

void AnimatedStoryPopup::Dispose() {
    Require<Animator>().OnEvent().UnsubscribeAll(*this);
}

void AnimatedStoryPopup::Trigger(std::string_view clip) const {
    Require<Animator>().SetTrigger(clip);
}

void JobAnnouncementPopup::StartUp() {
    // The base call sets up the closing event, so this popup closes by its button or at the end of
    // its animation.
    AnimatedStoryPopup::StartUp();
    BindButton("FirstAnimationButton", Bind(&Popup::Close));
}

void CompetitorPopup::StartUp() {
    AnimatedStoryPopup::StartUp();
    BindSlideButton("FirstAnimationButton", "SecondAnimation");
    BindSlideButton("SecondAnimationButton", "ThirdAnimation");
}

// The button starts disabled and waits for the clip to enable it. A click disables it again before
// triggering the next clip, so a double click cannot trigger it twice.
void CompetitorPopup::BindSlideButton(std::string_view node, std::string nextClip) {
    Button* button = &Require<Button>(node);
    button->SetInteractable(false);
    BindButton(node, Bind([this, button, nextClip = std::move(nextClip)] {
                   button->SetInteractable(false);
                   Trigger(nextClip);
               }));
}

}  // namespace Tidewater
