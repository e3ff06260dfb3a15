// Words in a balloon over a character in the garden: the pages of a balloon dialog, and the thoughts of a walk. Nothing
// is blocked meanwhile. Template "Story/Dialog/BalloonDialog". For a thought:
//
//     balloon.SetDialogBox(text, seconds, speechNode);
//     StartFlow(balloon.Show());
#pragma once

#include <optional>
#include <utility>

#include "story/dialog/dialog_base_item.h"

namespace Tidewater {

class BalloonDialogBaseBox;
class DialogCharacterManager;

NAMED_ENUM(BalloonDialogBoxType, Adaptive = 0, Fixed)

class BalloonDialogItem : public DialogBaseItem {
public:
    // The node over a character's head; null when there is no such character.
    using SpeechTransformGetter = Fn<Node*(CharactersName)>;

    using DialogBaseItem::Init;
    void Init(SpeechTransformGetter getSpeechTransform, BalloonDialogBoxType boxType = BalloonDialogBoxType::Fixed);
    // Also ends the time-out and forgets the anchor.
    void Dispose() override;

    DialogType GetDialogType() const override { return DialogType::Balloon; }
    TextTyper& GetTextTyper() const override;
    void SetData(const DialogPageData& page, bool isLastPage) override;
    // Who says the next text, by name on the box, and whether it is said aloud or thought (a cloud trailing dots). None
    // shows no name.
    void SetSpeaker(CharactersName speaker, bool isThought = false);
    // The box follows the anchor, goes after the time-out and then calls back. A new text calls that time-out off.
    void SetDialogBox(std::string text, float timeout, Ref<Node> speechTransform, Callback callback = {});
    BalloonDialogBaseBox& CurrentBalloonDialogBox() const;
    // The node over the head of the one who speaks or thinks, while the box follows it.
    const Node* Anchor() const { return _speechTransform.Get(); }

private:
    void LateUpdate() override;
    void KeepFixedBoxInView(Node& box, const Node& target);
    // What a fixed box leaves clear: the speaker, and the faces of those beside them.
    std::vector<Rect> FacesBeside() const;
    void KeepAdaptiveBoxInView(Node& box, const Node& target) const;

    SpeechTransformGetter _getSpeechTransform;
    Ref<Node> _speechTransform;
    BalloonDialogBoxType _boxType = BalloonDialogBoxType::Fixed;
    // Where a fixed box stands clear of faces, as its leaning and its shift on the screen, while that lasts.
    std::optional<std::pair<float, float>> _keptPlace;
};

// Given a manager, it lets the characters walk up and turn to each other before each page.
class KeystoneBalloonDialogItem final : public BalloonDialogItem {
public:
    using BalloonDialogItem::Init;
    void Init(DialogCharacterManager& dialogCharacterManager);

    void SetData(const DialogPageData& page, bool isLastPage) override;
    void ForceHideDialog();

private:
    Ref<DialogCharacterManager> _dialogCharacterManager;
};

}  // namespace Tidewater
