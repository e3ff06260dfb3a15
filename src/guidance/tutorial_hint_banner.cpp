#include "guidance/tutorial_hint_banner.h"

#include <limits>

#include "core/commands/flow.h"
#include "core/commands/tween_command.h"
#include "guidance/hint_speaker.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"

namespace Tidewater {
namespace {
// Of the height of the box that a banner fills, the most that the rim above its text and the rim below take each.
constexpr float kTextRimShare = 0.14f;
}  // namespace

REGISTER_COMPONENT(BasicTutorialHintBanner);
REGISTER_COMPONENT(TutorialHintBanner);

void BasicTutorialHintBanner::Load(const Json& properties) {
    ReadProperty(properties, "topDistance", _topDistance);
    ReadProperty(properties, "bottomDistance", _bottomDistance);
}

void BasicTutorialHintBanner::Awake() {
    _hintText = &Require<Label>("HintText");
    _hintTextColor = _hintText->GetColor();
    _size = GetNode().SizeDelta();
    Require<Button>("HideHintButton").SetOnClick(Bind(&BasicTutorialHintBanner::HideHint));
}

void BasicTutorialHintBanner::Init(Fn<void(bool)> onShowHintBanner) {
    _onShowHintBanner = std::move(onShowHintBanner);
    _hintText->SetText({});
}

CommandPtr BasicTutorialHintBanner::ShowHint(const std::string& localizationKey, const std::string&,
                                             TutorialHintBannerPosition position) {
    ++_showings;
    // What makes way for it does so before it takes its place.
    _onShowHintBanner(true);
    Place(position);
    if (!IsActiveSelf()) GetNode().SetLocalScale(0);
    SetActive(true);
    const Sequence change =
        Sequence(*this)
            .Append(Tweens::Fade(*_hintText, 0, 0.2f).SetEase(Ease::Linear))
            .AppendCallback(Bind([this, localizationKey] { _hintText->SetKey("TutorialHints/" + localizationKey); }))
            .Append(Tweens::Tint(*_hintText, _hintTextColor, 0.2f));
    // Also when it was caught growing or shrinking.
    if (GetNode().LocalScale() != Vec2(1)) change.Join(Tweens::Scale(GetNode(), 1, 0.3f));
    return Play(change, "ShowHint");
}

void BasicTutorialHintBanner::HideHint() {
    SetActive(false);
    LeavePlace();
    _onShowHintBanner(false);
}

void BasicTutorialHintBanner::SetRooms(HintBannerRooms rooms) {
    LeavePlace();
    _rooms = std::move(rooms);
}

void BasicTutorialHintBanner::LeavePlace() {
    const auto place = std::exchange(_takenPlace, std::nullopt);
    if (place && _rooms.makeWay) _rooms.makeWay(*place, false);
}

CommandPtr BasicTutorialHintBanner::HideHintWithAnimation() {
    return Consecutive({
        Play(Tweens::Scale(GetNode(), 0, 0.3f).SetEase(Ease::InBack), "HideHintWithAnimation"),
        Action(Bind([this, showings = _showings] {
            if (showings == _showings) HideHint();
        })),
    });
}

void BasicTutorialHintBanner::Place(TutorialHintBannerPosition position) {
    LeavePlace();
    if (position == TutorialHintBannerPosition::Custom) return;
    const Rect room = _rooms.box ? _rooms.box(position) : Rect{};
    if (!room.IsEmpty()) {
        FitTo(room);
        _takenPlace = position;
        if (_rooms.makeWay) _rooms.makeWay(position, true);
        return;
    }
    GetNode().SetSizeDelta(_size);
    FitSpeakerTo(0);
    const auto anchorAt = [this](float height, float distance) {
        GetNode().SetAnchors({0.5f, height}, {0.5f, height});
        GetNode().SetAnchoredPosition({0, distance});
    };
    switch (position) {
        case TutorialHintBannerPosition::Top: return anchorAt(1, _topDistance);
        case TutorialHintBannerPosition::Bottom: return anchorAt(0, _bottomDistance);
        case TutorialHintBannerPosition::Center: return anchorAt(0.5f, 0);
        case TutorialHintBannerPosition::Custom: return;
    }
    throw std::out_of_range("tutorialHintBannerPosition");
}

Rect BasicTutorialHintBanner::InParent(const Rect& screenBox) const {
    const Node& parent = *GetNode().Parent();
    const Vec2 min = ScreenToLocal(parent, screenBox.min);
    const Vec2 max = ScreenToLocal(parent, screenBox.max);
    return {glm::min(min, max), glm::max(min, max)};
}

void BasicTutorialHintBanner::FitTo(const Rect& screenBox) {
    Node& banner = GetNode();
    const Node& parent = *banner.Parent();
    Rect local = InParent(screenBox);
    // No wider than the template, in the middle of a wider box: across a tablet's whole row the text would fill one
    // line of its left half and leave the rest of the card bare. A box less than half the template's height holds the
    // hint in two long lines, across all of its width.
    const float width = local.Height() < _size.y / 2 ? local.Width() : std::min(local.Width(), _size.x);
    local.min.x = local.Center().x - width / 2;
    local.max.x = local.min.x + width;
    banner.SetAnchors(Vec2(0), Vec2(0));
    banner.SetSizeDelta(local.Size());
    banner.SetAnchoredPosition(local.min + banner.Pivot() * local.Size() - parent.LocalRect().min);
    FitSpeakerTo(local.Height());
}

CommandPtr BasicTutorialHintBanner::Play(TweenHandle tween, const char* name) {
    if (const auto previous = std::exchange(_sequence, nullptr)) previous->Kill();
    return _sequence = TweenCommand::Create(std::move(tween), 0, name);
}

void TutorialHintBanner::Awake() {
    BasicTutorialHintBanner::Awake();
    _characterSkeleton = &Require<Figure>("Character");
    _characterWindow = &Require<CanvasGroup>("Window");
    const Node& window = _characterWindow->GetNode();
    _windowPosition = window.AnchoredPosition();
    _windowTop = window.OffsetMax().y;
    _textLeft = _hintText->GetNode().OffsetMin().x;
    _textMargins = {_hintText->GetNode().OffsetMin().y, -_hintText->GetNode().OffsetMax().y};
}

// The speaker rises above the banner's rim by the template. In a box of its own the banner keeps the speaker within
// its rim: the window and the speaker in it grow smaller, from the banner's corner, and the text follows them.
void TutorialHintBanner::FitSpeakerTo(float height) {
    Node& window = _characterWindow->GetNode();
    const float scale = height > 0 && _windowTop > height ? height / _windowTop : 1;
    window.SetLocalScale(scale);
    window.SetAnchoredPosition(_windowPosition * scale);
    Node& text = _hintText->GetNode();
    const float left = _windowPosition.x + (_textLeft - _windowPosition.x) * scale;
    // In a low box the text keeps a rim above and below it in proportion, so that two lines have room.
    const float rim = height > 0 ? kTextRimShare * height : std::numeric_limits<float>::max();
    const Vec2 margins = glm::min(_textMargins, Vec2(rim));
    text.SetOffsets({left, margins.x}, {text.OffsetMax().x, -margins.y});
}

void TutorialHintBanner::Init(const IHintSpeaker* speaker, Fn<void(bool)> onShowHintBanner) {
    BasicTutorialHintBanner::Init(std::move(onShowHintBanner));
    _speaker = speaker;
    _isFirstShow = true;
}

CommandPtr TutorialHintBanner::ShowHint(const std::string& localizationKey, const std::string& hintKey,
                                        TutorialHintBannerPosition position) {
    const auto show = [=, this] {
        SetUpCharacter();
        if (!_isFirstShow) SetHintEmotion(hintKey);
        return BasicTutorialHintBanner::ShowHint(localizationKey, hintKey, position);
    };
    const auto enter = [this, hintKey] {
        if (_isFirstShow) SetHintEmotion(hintKey);
        _isFirstShow = false;
    };
    return Consecutive({Lazy(Bind(show)), Action(Bind(enter))});
}

CommandPtr TutorialHintBanner::HideHintWithAnimation() {
    return Lazy(Bind([this] {
        Node& character = _characterSkeleton->GetNode();
        _characterSlide.Kill();
        // The window cuts off whatever sinks below the banner's rim: faded out on the way down, the speaker leaves
        // rather than standing cut off at the rim halfway.
        _characterSlide =
            Sequence(*this)
                .Append(Tweens::AnchoredMoveY(character, -character.Parent()->Size().y, 0.3f).SetEase(Ease::InQuad))
                .Join(Tweens::Fade(*_characterWindow, 0, 0.15f));
        return BasicTutorialHintBanner::HideHintWithAnimation();
    }));
}

void TutorialHintBanner::SetUpCharacter() {
    const std::string figure = _speaker ? _speaker->HintSpeakerFigure() : "";
    if (_characterSkeleton->FigureName() != figure) _characterSkeleton->SetFigure(figure);
    _characterSlide.Kill();
    _characterSkeleton->GetNode().SetAnchoredPosition(Vec2(0));
    _characterWindow->SetAlpha(1);
    _characterSkeleton->SetActive(!_isFirstShow);
}

void TutorialHintBanner::SetHintEmotion(const std::string& hintKey) {
    if (_characterSkeleton->FigureName().empty()) return;
    _characterSkeleton->SetActive(true);
    const std::string idle = "Hint_" + hintKey + "_Idle";
    if (!_isFirstShow) return _characterSkeleton->Play(idle, true);
    _characterSkeleton->Play("Hint_Start");
    _characterSkeleton->Queue(idle, true);
}

}  // namespace Tidewater
