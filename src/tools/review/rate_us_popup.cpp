/*
 * Runs the star popup, from the idle bounce of its stars to one reported count. StartUp gathers
 * the star buttons and gives each its index; a press comes back to OnStarPressed, which fills the
 * stars, waits, reports and closes. Closing calls Report as well, and the _hasReported flag lets
 * only the first count through. Dispose clears _rating, which StartUp leaves alone, so that a
 * popup started again accepts a press.
 */
#include "tools/review/rate_us_popup.h"

#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(RateUsStarButton);
REGISTER_POPUP(RateUsPopup, [](PopupSample&) { return RateUsPopupData{}; });

void RateUsStarButton::Awake() {
    _innerButton = &Require<Button>("Button");
    _starImage = &Require<Image>("Button/View/Star");
    _view = &Require("Button/View");
}

void RateUsStarButton::Init(ISoundManager& soundManager, int index, Fn<void(int)> onPressed, float animationDuration) {
    _duration = animationDuration;
    _innerButton->SetOnClick(Bind([&soundManager, index, onPressed] {
        soundManager.PlaySfx(SfxText::ButtonClick);
        onPressed(index);
    }));
    UpdateView(false);
    // Each star starts 0.099 s after the one before it (0.15 * 0.66), so the bounce runs along the
    // row: the fifth waits 0.396 s.
    StartAnimation(static_cast<float>(index) * animationDuration * 0.66f);
}

void RateUsStarButton::StartAnimation(float delay) {
    // A killed tween can leave the view halfway, so position and scale go back to rest before the
    // new sequence starts from them.
    _sequence.Kill();
    _view->SetAnchoredPosition({0, 0});
    _view->SetLocalScale(1);
    const float rise = _view->Size().y / 5;
    // Up and bigger and back, then a rest of five times as long, over and over.
    _sequence =
        Sequence(*this)
            .Append(Tweens::AnchoredMoveY(*_view, rise, _duration).SetEase(Ease::InOutQuad).SetLoops(2, LoopType::Yoyo))
            .Join(Tweens::Scale(*_view, 1.1f, _duration).SetEase(Ease::InOutQuad).SetLoops(2, LoopType::Yoyo))
            .AppendInterval(5 * _duration)
            .SetDelay(delay)
            .SetLoops(kEndlessLoops);
}

void RateUsStarButton::UpdateView(bool isFilled) {
    _starImage->SetSprite(isFilled ? kFilledSprite : kEmptySprite);
}

void RateUsStarButton::Dispose() {
    _sequence.Kill();
}

void RateUsPopup::StartUp() {
    _hasReported = false;
    _stars.clear();
    // The order of the children under Stars sets their worth: the first counts 1, the next 2.
    for (Node* child : Require("Stars").Children()) _stars.push_back(&child->Require<RateUsStarButton>());
    BindButton("CloseButton", Bind([this] { Close(); }));
    for (int index = 0; index < std::ssize(_stars); ++index) {
        _stars[index]->Init(*_soundManager, index, Bind(&RateUsPopup::OnStarPressed), 0.15f);
    }
}

void RateUsPopup::OnStarPressed(int index) {
    // _rating stays set from the first press until Dispose, so further presses during the wait
    // change nothing.
    if (_rating) return;
    for (int star = 0; star < std::ssize(_stars); ++star) _stars[star]->UpdateView(star <= index);
    ShowLoader();
    _rating = StartFlow(Consecutive({
        Delay(kRatingDelay),
        Action(Bind([this, index] {
            if (Data().RateUsRewardAction) Data().RateUsRewardAction(_stars.front()->GetNode().Position());
            HideLoader();
            // Must come before Close, which leads to OnClosingStarted and its report of 0. A press
            // on index 2 fills three stars and reports 3.
            Report(index + 1);
            Close();
        })),
    }));
}

// However it closes without a star, by its button or the backdrop, the rating is 0.
void RateUsPopup::OnClosingStarted() {
    Popup::OnClosingStarted();
    Report(0);
}

void RateUsPopup::Report(int starCount) {
    if (std::exchange(_hasReported, true)) return;
    Data().StarCountCheckCallback(starCount);
}

void RateUsPopup::Dispose() {
    for (RateUsStarButton* star : _stars) star->Dispose();
    _rating = nullptr;
}

}  // namespace Tidewater
