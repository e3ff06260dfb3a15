/*
 * Grows and shrinks a thought's chain of bubbles and swaps its text. ResetItem gives the hidden
 * start from which ShowThoughtBalloon grows; showing and hiding share one sequence handle, so the
 * newer call replaces the older.
 */
#include "story/scenes/balloon_thoughts_item.h"

#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

constexpr float kBubbleSeconds = 0.3f;
constexpr float kTextFadeSeconds = 0.2f;

}  // namespace

void BalloonThoughtsItem::ResetItem() {
    for (Node* bubble : GetNode().Children()) bubble->SetLocalScale(0);
}

void BalloonThoughtsItem::ShowThoughtBalloon() {
    ScaleBubbles(GetNode().Children(), 1, Ease::OutBack);
}

void BalloonThoughtsItem::HideThoughtBalloon() {
    // Reversed, so the text bubble goes first and the one nearest the thinker last.
    ScaleBubbles({GetNode().Children().rbegin(), GetNode().Children().rend()}, 0, Ease::InBack);
}

void BalloonThoughtsItem::ScaleBubbles(const std::vector<Node*>& bubbles, float scale, Ease ease) {
    // Stopped without completing, so bubbles caught halfway go on from their present size.
    _balloonSequence.Kill();
    const Sequence sequence;
    for (Node* bubble : bubbles) sequence.Append(Tweens::Scale(*bubble, scale, kBubbleSeconds).SetEase(ease));
    _balloonSequence = sequence;
}

void BalloonThoughtsItem::SetThoughtText(const std::string& key) {
    Require<Label>("Text").SetKey("Thoughts/" + key);
}

void BalloonThoughtsItem::ChangeText(const std::string& key) {
    auto& text = Require<Label>("Text");
    // The key changes while the text is invisible, 0.2 seconds into the 0.4.
    Sequence()
        .Append(Tweens::Fade(text, 0, kTextFadeSeconds))
        .AppendCallback(Bind([this, key] { SetThoughtText(key); }))
        .Append(Tweens::Fade(text, 1, kTextFadeSeconds));
}

REGISTER_COMPONENT(BalloonThoughtsItem);

}  // namespace Tidewater
