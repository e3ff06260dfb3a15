// The popups that the story holds up to be looked at.
#pragma once

#include "platform/tween/tween.h"
#include "ui/popups/popup.h"

namespace Tidewater {

// Merge, finish tasks, restore: the game in three pictures.
class GameLoopPopup final : public Popup {
    void StartUp() override;
};

struct DesignerNotePopupData : BasePopupData {
    // How many notes are ticked. With none, the notes themselves pop in.
    int Iteration = 0;
};

class DesignerNotePopup final : public PopupWith<DesignerNotePopupData> {
    void StartUp() override;
    void SetNotes();
    void SetCheckMarks();

    TweenHandle _animationSequence;
};

// Plays its animator's "FirstAnimation" once it is open, and closes at the clip event "CompleteLastAnimation".
class AnimatedStoryPopup : public Popup {
protected:
    void StartUp() override;
    void OnOpeningComplete() override;
    void Dispose() override;
    void Trigger(std::string_view clip) const;
};

class JobAnnouncementPopup final : public AnimatedStoryPopup {
    void StartUp() override;
};

// Vincent's advert, in three slides. Each clip enables the button that leads to the next.
class CompetitorPopup final : public AnimatedStoryPopup {
    void StartUp() override;
    void BindSlideButton(std::string_view node, std::string nextClip);
};

}  // namespace Tidewater
