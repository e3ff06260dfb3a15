#include "story/dialog/balloon_dialog_item.h"

#include <array>
#include <limits>
#include <optional>

#include "core/commands/flow.h"
#include "core/logger.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "story/characters/characters_container.h"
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
// The most that a fixed box moves up or down to leave a face clear, a share of the screen's height, and in how many
// steps it tries.
constexpr float kMostShift = 0.12f;
constexpr int kShiftSteps = 12;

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
    _keptPlace.reset();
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

// What a fixed box leaves clear, on the screen: the speaker's figure, and the faces of those in the garden beside them
// (the top quarter of each figure).
std::vector<Rect> BalloonDialogItem::FacesBeside() const {
    std::vector<Rect> faces;
    const auto* people = _speechTransform ? _speechTransform->GetComponentInParent<CharactersContainer>() : nullptr;
    for (const AICharacter2DControl* one : people ? people->Created() : std::vector<AICharacter2DControl*>{}) {
        if (!one->GetNode().IsActiveInHierarchy()) continue;
        const auto* figure = one->GetNode().GetComponentInChildren<Figure>();
        if (!figure) continue;
        const Rect body = WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds());
        const bool isSpeaker = _speechTransform->IsInside(one->GetNode());
        faces.push_back(isSpeaker ? body : Rect{{body.min.x, body.max.y - body.Height() / 4}, body.max});
    }
    return faces;
}

// Over a speaker away from the middle of the screen the box leans towards the middle, as far as its tail reaches, so
// that what stands behind the speaker on the far side stays in sight, unless it would then cover a face that standing
// straight over the speaker, or leaning the other way, leaves clear; else it stands a little higher or lower, as
// little as leaves the faces clear, and where nothing does, where it covers the least of them. At the side of the
// screen it slides in far enough to be read. Its tail slides the other way, so that it still points at the speaker.
// Measured at full size, so that the box does not wander as it pops in; a place that stays clear is kept while the
// speaker walks on, so that the box does not hop from one to another.
void BalloonDialogItem::KeepFixedBoxInView(Node& box, const Node& target) {
    const Rect view = GetNode().WorldRect();
    const float scale = box.Parent()->WorldScale().x;
    const float half = box.Size().x * box.Pivot().x * scale;
    const float reach = std::max(0.f, box.Size().x * 0.5f - kTailInset);
    const float x = target.Position().x;
    float y = target.Position().y;
    const float lean = std::clamp((view.Center().x - x) / (view.Width() * kLeanSpan), -1.f, 1.f) * reach * scale;
    const auto place = [&](float leaning) {
        return view.Width() < 2 * half ? view.Center().x
                                       : std::clamp(x + leaning, view.min.x + half, view.max.x - half);
    };
    float inside = place(lean);
    if (const std::vector<Rect> faces = FacesBeside(); !faces.empty()) {
        const Affine toScreen = WorldToScreenFor(box);
        // What the box draws, about its place, at full size.
        const Node* balloon = box.Find("Balloon");
        const Vec2 offset = balloon ? Vec2(balloon->LocalPosition()) : Vec2(0);
        const Rect local =
            balloon ? Rect{balloon->LocalRect().min + offset, balloon->LocalRect().max + offset} : box.LocalRect();
        // How much of the faces the box covers at that place and that far above or below it on the screen; none
        // where it would rise out of the screen.
        const auto covered = [&](float at, float shift) -> std::optional<float> {
            const Vec2 place(at, y);
            Rect drawn = toScreen.Apply(Rect{place + local.min * scale, place + local.max * scale});
            drawn.min.y += shift;
            drawn.max.y += shift;
            if (shift > 0 && drawn.max.y > Screen::Height()) return std::nullopt;
            float area = 0;
            for (const Rect& face : faces) {
                const Rect over = drawn.Intersection(face);
                if (over.Width() > 1 && over.Height() > 1) area += over.Width() * over.Height();
            }
            return area;
        };
        const float otherWay = lean != 0 ? -lean : reach * scale;
        const std::array leanings{lean, 0.f, otherWay, -otherWay};
        // Nearest first: standing level, then a step higher or lower at a time.
        const float most = kMostShift * Screen::Height();
        std::vector<float> shifts{0};
        for (int step = 1; step <= kShiftSteps; ++step) {
            shifts.push_back(most * static_cast<float>(step) / kShiftSteps);
            shifts.push_back(-most * static_cast<float>(step) / kShiftSteps);
        }
        std::optional<std::pair<float, float>> chosen;
        if (_keptPlace && covered(place(_keptPlace->first), _keptPlace->second) == 0.f) chosen = _keptPlace;
        float least = std::numeric_limits<float>::max();
        for (const float shift : chosen ? std::vector<float>{} : shifts) {
            for (const float leaning : leanings) {
                const std::optional<float> area = covered(place(leaning), shift);
                if (!area || *area >= least) continue;
                least = *area;
                chosen = {leaning, shift};
                if (least == 0) break;
            }
            if (least == 0) break;
        }
        _keptPlace = chosen && covered(place(chosen->first), chosen->second) == 0.f ? chosen : std::nullopt;
        if (chosen) {
            inside = place(chosen->first);
            const Affine toWorld = toScreen.Inverse();
            y += toWorld.Apply(Vec2(0, chosen->second)).y - toWorld.Apply(Vec2(0)).y;
        }
    }
    box.SetPosition(Vec2(inside, y));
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
