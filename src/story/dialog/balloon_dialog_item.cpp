#include "story/dialog/balloon_dialog_item.h"

#include "core/commands/flow.h"
#include "core/logger.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "story/characters/characters_name_util.h"
#include "story/chat/chat_visual_data.h"
#include "story/dialog/balloon_dialog_boxes.h"
#include "story/dialog/dialog_character_manager.h"

namespace Tidewater {
namespace {

constexpr float kPageSeconds = 5;
constexpr float kDriftSpeed = 500;
// How near the tail of a fixed box comes to its rounded corners.
constexpr float kTailInset = 70;
// A speaker this share of the screen's width off its middle, or further, has the box lean all the way.
constexpr float kLeanSpan = 0.12f;

}  // namespace

REGISTER_COMPONENT(KeystoneBalloonDialogItem);

void BalloonDialogItem::Init(SpeechTransformGetter getSpeechTransform, BalloonDialogBoxType boxType) {
    _getSpeechTransform = std::move(getSpeechTransform);
    _boxType = boxType;
    for (auto* box : GetNode().GetComponentsInChildren<BalloonDialogBaseBox>()) box->Init();
    SetActive(false);
}

void BalloonDialogItem::Dispose() {
    DialogBaseItem::Dispose();
    _speechTransform = nullptr;
    for (auto* box : GetNode().GetComponentsInChildren<BalloonDialogBaseBox>()) box->Dispose();
}

BalloonDialogBaseBox& BalloonDialogItem::CurrentBalloonDialogBox() const {
    return Require<BalloonDialogBaseBox>(EnumName(_boxType) + "Box");
}

TextTyper& BalloonDialogItem::GetTextTyper() const {
    return CurrentBalloonDialogBox().GetTextTyper();
}

void BalloonDialogItem::SetData(const DialogPageData& page, bool isLastPage) {
    DialogBaseItem::SetData(page, isLastPage);
    const DialogUnitData* speaker = page.FindUnit(page.PrimaryUnitSide);
    if (!speaker)
        ConsoleOutDebugLogUtil("BalloonDialogItem").LogError("Nobody is there to say " + page.TextLocalizationKey);
    SetSpeaker(speaker ? speaker->CharactersName : CharactersName::None);
    SetDialogBox(Translations::Raw("Dialog/" + page.TextLocalizationKey), kPageSeconds,
                 speaker ? _getSpeechTransform(speaker->CharactersName) : nullptr,
                 Bind([this] { SkipButton().OnClick.Invoke(); }));
}

void BalloonDialogItem::SetSpeaker(CharactersName speaker, bool isThought) {
    Node& balloon = CurrentBalloonDialogBox().Require("Balloon");
    balloon.Require<Image>().SetSprite(Sprite::Find(isThought ? "Story/Thought" : "Story/Dialog/Balloon"));
    if (Node* tail = balloon.Find("Tail")) {
        tail->Require("Speech").SetActive(!isThought);
        tail->Require("Dots").SetActive(isThought);
    }
    Node* plate = balloon.Find("NamePlate");
    if (!plate) return;
    const ChatVisualData* look = CharactersBlockVisualDataUtil::FindChatVisualData(speaker);
    plate->SetActive(look != nullptr);
    if (!look) return;
    plate->Require<Image>().SetColor(look->MainColor);
    plate->Require<Label>("Name").SetText(CharactersNameUtil::GetLocalizedName(speaker));
}

void BalloonDialogItem::SetDialogBox(std::string text, float timeout, Ref<Node> speechTransform, Callback callback) {
    _speechTransform = speechTransform;
    BalloonDialogBaseBox& box = CurrentBalloonDialogBox();
    box.SetData(std::move(text), Require("Target"));
    box.Show(std::move(callback), timeout);
}

void BalloonDialogItem::LateUpdate() {
    Node& target = Require("Target");
    if (_speechTransform) SetScreenPosition(target, ScreenPosition(*_speechTransform));
    Node& box = CurrentBalloonDialogBox().GetNode();
    if (_boxType == BalloonDialogBoxType::Fixed) return KeepFixedBoxInView(box, target);
    KeepAdaptiveBoxInView(box, target);
}

// Over a speaker away from the middle of the screen the box leans towards the middle, as far as its tail reaches, so
// that what stands behind the speaker on the far side stays in sight; at the side of the screen it slides in far
// enough to be read. Its tail slides the other way, so that it still points at the speaker. Measured at full size, so
// that the box does not wander as it pops in.
void BalloonDialogItem::KeepFixedBoxInView(Node& box, const Node& target) const {
    const Rect view = GetNode().WorldRect();
    const float scale = box.Parent()->WorldScale().x;
    const float half = box.Size().x * box.Pivot().x * scale;
    const float reach = std::max(0.f, box.Size().x * 0.5f - kTailInset);
    const float x = target.Position().x;
    const float lean = std::clamp((view.Center().x - x) / (view.Width() * kLeanSpan), -1.f, 1.f) * reach * scale;
    const float inside =
        view.Width() < 2 * half ? view.Center().x : std::clamp(x + lean, view.min.x + half, view.max.x - half);
    box.SetPosition(Vec2(inside, target.Position().y));
    if (Node* tail = box.Find("Tail")) {
        tail->SetAnchoredPosition(Vec2(std::clamp((x - inside) / scale, -reach, reach), tail->AnchoredPosition().y));
    }
}

// Axis by axis: a box that is out of view drifts back, and one in view follows a target that is.
void BalloonDialogItem::KeepAdaptiveBoxInView(Node& box, const Node& target) const {
    const Rect view = GetNode().WorldRect();
    const auto isInView = [&view](const Node& node, int axis) {
        return node.WorldRect().min[axis] >= view.min[axis] && node.WorldRect().max[axis] <= view.max[axis];
    };
    Vec2 drift{0};
    Vec2 position = box.Position();
    for (const int axis : {0, 1}) {
        if (!isInView(box, axis)) drift[axis] = position[axis] > view.Center()[axis] ? -kDriftSpeed : kDriftSpeed;
        if (isInView(target, axis)) position[axis] = target.Position()[axis];
    }
    drift == Vec2(0) ? box.SetPosition(position)
                     : box.SetAnchoredPosition(box.AnchoredPosition() + drift * Time::Delta());
}

void KeystoneBalloonDialogItem::Init(DialogCharacterManager& dialogCharacterManager) {
    _dialogCharacterManager = dialogCharacterManager;
    Init(dialogCharacterManager.Bind(&DialogCharacterManager::GetSpeechTransform));
}

void KeystoneBalloonDialogItem::SetData(const DialogPageData& page, bool isLastPage) {
    if (!_dialogCharacterManager) return BalloonDialogItem::SetData(page, isLastPage);
    _isOnSetProcess = true;
    StartFlow(_dialogCharacterManager->StartCharactersDialogActions(page), Bind([this, page, isLastPage] {
                  if (HasActiveDialog()) BalloonDialogItem::SetData(page, isLastPage);
              }));
}

void KeystoneBalloonDialogItem::ForceHideDialog() {
    if (HasActiveDialog()) StartFlow(Hide());
}

}  // namespace Tidewater
